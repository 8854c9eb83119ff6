/*
 * Makes the choice between text and Arabic picture again on each enable, so a changed language
 * shows the next time.
 */
#include "game/ui/TextOrArabic.h"

#include "game/ui/BoardHelpers.h"

namespace game {

void TextOrArabic::Describe(engine::TypeBuilder<TextOrArabic>& b) {
  b.Field("m_TextObj", &TextOrArabic::m_TextObj).Field("m_ARTextObj", &TextOrArabic::m_ARTextObj);
}

void TextOrArabic::OnEnable() {
  ShowTextOrArabic(m_TextObj, m_ARTextObj);
}

}  // namespace game
