#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class ContentLibrary;
class GameObject;

// A check of built trees (ContentLibrary::AddTreeCheck): every Button that names a handler
// (m_Handler) reaches, on its target (m_Target, else its own object), a component that handles
// that message without an argument. A tap on any other button would be dropped. A fault that a
// tree takes unchanged from an included template is left to the template's own check.
void CheckButtonHandlers(ContentLibrary& content, const std::string& file, const GameObject& root,
                         std::vector<ContentError>& errors);

}  // namespace engine
