/*
 * Runs the loading scene on two separate tracks: Start begins the title's background load and a
 * coroutine that lets it take over, while Update steps the dots on a timer of its own. Neither
 * track reads the other's state, so the dots don't reflect how far the load has come.
 */
#include "game/core/NowLoading.h"

#include "game/core/Const.h"
#include "game/core/Language.h"

namespace game {

void NowLoading::Describe(engine::TypeBuilder<NowLoading>& b) {
  b.Field("m_NLDot1Obj", &NowLoading::m_NLDot1Obj)
      .Field("m_NLDot2Obj", &NowLoading::m_NLDot2Obj)
      .Field("m_NLDot3Obj", &NowLoading::m_NLDot3Obj);
}

void NowLoading::Start() {
  load_ = world().LoadSceneAsync("title");
  for (auto* dot : {&m_NLDot1Obj, &m_NLDot2Obj, &m_NLDot3Obj}) engine::SetActive(*dot, false);
  StartCoroutine(LoadTitle());
}

engine::Co NowLoading::LoadTitle() {
  co_await engine::WaitSeconds{kMinimumSeconds};
  load_->allowActivation = true;
  co_await engine::WaitUntil{[this] { return load_->done; }};
}

void NowLoading::Update() {
  m_Timer += world().deltaTime();
  if (m_Timer >= kDotSeconds) {
    AdvanceDots();
    // Zeroed instead of reduced by kDotSeconds: the overshoot is dropped, and one long frame still
    // moves the dots a single step.
    m_Timer = 0.0f;
  }
}

void NowLoading::AdvanceDots() {
  // Phases 1, 2 and 3 show that many dots; the fourth step hides them and returns to 0, so a cycle
  // takes about 2.4 s.
  ++m_AnimePhase;
  if (m_AnimePhase < 4) {
    engine::SetActive(m_NLDot1Obj, m_AnimePhase > 0);
    engine::SetActive(m_NLDot2Obj, m_AnimePhase > 1);
    engine::SetActive(m_NLDot3Obj, m_AnimePhase > 2);
  } else {
    engine::SetActive(m_NLDot1Obj, false);
    engine::SetActive(m_NLDot2Obj, false);
    engine::SetActive(m_NLDot3Obj, false);
    m_AnimePhase = 0;
  }
}

void NowLoadingTitle::Describe(engine::TypeBuilder<NowLoadingTitle>& b) {
  b.Field("m_JPNObj", &NowLoadingTitle::m_JPNObj).Field("m_ENGObj", &NowLoadingTitle::m_ENGObj);
}

void NowLoadingTitle::Start() {
  const bool japanese =
      LanguageFromDevice(world().device().systemLanguage) == Const::Language::JAPANESE;
  if (m_JPNObj) m_JPNObj->SetActive(japanese);
  if (m_ENGObj) m_ENGObj->SetActive(!japanese);
}

void DontDestroyObject::Awake() {
  world().MarkKeepAlive(&gameObject());
}

}  // namespace game
