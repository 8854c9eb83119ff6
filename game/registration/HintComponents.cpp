/*
 * Binds the hint and answer classes to string names in the component registry. Each name repeats
 * the class's own spelling, and the full headers are needed because Register is instantiated on
 * the type itself.
 */
#include "game/registration/Registration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/hints/AnswerBase.h"
#include "game/hints/HintBase.h"
#include "game/hints/HintBoard.h"
#include "game/hints/HintButton.h"
#include "game/hints/HintPage.h"
#include "game/hints/HintPageButtons.h"
#include "game/hints/SpecialAnswers.h"
#include "game/hints/SpecialHints.h"

namespace game {

void RegisterHintComponents(engine::ComponentRegistry& r) {
  // Hints and answers
  r.Register<HintBoard>("HintBoard");
  r.Register<AnswerBoard>("AnswerBoard");
  r.Register<HintBase>("HintBase");
  r.Register<AnswerBase>("AnswerBase");
  r.Register<HintPage>("HintPage");
  r.Register<HintPageAddObj>("HintPageAddObj");
  r.Register<AnswerJPN>("AnswerJPN");
  r.Register<HintButton>("HintButton");
  r.Register<HintRightButton>("HintRightButton");
  r.Register<HintLeftButton>("HintLeftButton");
  r.Register<HintCloseButton>("HintCloseButton");
  r.Register<HintAnswerButton>("HintAnswerButton");
  r.Register<HintTapImage>("HintTapImage");
  // The numbers don't run on without gaps: Hint13 is followed by Hint28, so look an entry up by
  // its name and not by counting.
  r.Register<Hint12>("Hint12");
  r.Register<Hint13>("Hint13");
  r.Register<Hint28>("Hint28");
  r.Register<Hint29>("Hint29");
  r.Register<Hint48>("Hint48");
  r.Register<Hint49>("Hint49");
  r.Register<HintOverCarpet>("HintOverCarpet");
  r.Register<Hint50>("Hint50");
  r.Register<Hint59>("Hint59");
  r.Register<Hint60>("Hint60");
  // Hints and answers stay separate types even where they share a number: Hint50 and Answer50 are
  // two entries, as are Hint59 and Answer59.
  r.Register<Answer2>("Answer2");
  r.Register<Answer15>("Answer15");
  r.Register<Answer20>("Answer20");
  r.Register<Answer50>("Answer50");
  r.Register<Answer57>("Answer57");
  r.Register<Answer59>("Answer59");
  r.Register<Answer73>("Answer73");
}

}  // namespace game
