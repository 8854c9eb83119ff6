#pragma once

#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class ContentLibrary;
class GameObject;

// A check of built trees (ContentLibrary::AddTreeCheck): every Button and Slider that names a
// handler (m_Handler) reaches, on its target (m_Target, else its own object), a component that
// handles that message with what the control delivers: nothing for a tap, a float for a slider.
// Any other would be dropped. A fault that a tree takes unchanged from an included template is
// left to the template's own check.
void CheckButtonHandlers(ContentLibrary& content, const std::string& file, const GameObject& root,
                         std::vector<ContentError>& errors);

}  // namespace engine
