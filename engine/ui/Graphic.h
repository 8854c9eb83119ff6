#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"
#include "engine/services/PictureDecode.h"

namespace engine {

// Something drawn on a canvas: a colour (multiplied with its picture or text) and whether a
// finger can hit it. A hit graphic that is not a button blocks taps to what lies below.
class Graphic : public Component {
 public:
  Color m_Color = Color::White();
  bool m_RaycastTarget = true;

  template <class T>
  static void DescribeGraphic(TypeBuilder<T>& b) {
    b.Field("m_Color", &Graphic::m_Color).Field("m_RaycastTarget", &Graphic::m_RaycastTarget);
  }
};

// A picture or a flat colour.
class Image : public Graphic {
 public:
  std::string m_Sprite;  // picture name; empty draws the flat colour

  static void Describe(TypeBuilder<Image>& b) {
    DescribeGraphic(b);
    b.Field("m_Sprite", &Image::m_Sprite);
  }
};

// A picture given at run time (a downloaded banner, say), or the authored picture by name until
// one is given.
class RawImage : public Graphic {
 public:
  std::string m_Texture;                   // the authored picture's name
  std::shared_ptr<const Picture> texture;  // given at run time; replaces m_Texture when set

  static void Describe(TypeBuilder<RawImage>& b) {
    DescribeGraphic(b);
    b.Field("m_Texture", &RawImage::m_Texture);
  }
};

// A label: a localised text by key, or a literal text.
class Text : public Graphic {
 public:
  Text() { m_RaycastTarget = false; }
  std::string m_Key;
  std::string m_Text;
  int m_FontSize = 32;

  static void Describe(TypeBuilder<Text>& b) {
    DescribeGraphic(b);
    b.Field("m_Key", &Text::m_Key)
        .Field("m_Text", &Text::m_Text)
        .Field("m_FontSize", &Text::m_FontSize);
  }
  void SetText(std::string text) {
    m_Key.clear();
    m_Text = std::move(text);
  }
  // What the label shows now: the key looked up in the current language, or the literal.
  std::string Shown() const;
};

}  // namespace engine
