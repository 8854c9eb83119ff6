#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The look of a mesh: a named material with a colour "_Color", an optional picture laid over it,
// a glow that light does not dim ("_EmissionColor"), and named float properties (a dissolve
// shader's "_Progress", say: 1 fully shown, 0 gone). Each renderer holds its own copy, so
// changing one object's material never changes another's.
struct Material {
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";
  static constexpr std::string_view kProgress = "_Progress";

  std::string name;
  Color color = Color::White();
  std::string texture;              // picture name; empty draws the colour alone
  Color emission = Color::Black();  // added after lighting; black glows not at all
  std::vector<std::pair<std::string, float>> floats;

  // Colour properties by name; a property the material does not have is ignored on write and
  // reads as white.
  void SetColor(std::string_view property, const Color& value);
  Color GetColor(std::string_view property) const;
  // How much of the surface is shown, 0..1: "_Progress" where the material has it, else 1.
  float Visibility() const;

  bool HasFloat(std::string_view property) const;
  // The property's value, or `fallback` when the material has none of that name.
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  void SetFloat(std::string_view property, float value);
};

}  // namespace engine
