/*
 * Shows the level-clear screen and writes its trace event. Each linked part and the finger are
 * optional: a missing one is skipped and the event is still written.
 */
#include "zubkit/flow/GameClearScreen.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/TraceSink.hpp"
#include "zubkit/flow/FingerUI.hpp"

namespace Zubkit {

void GameClearScreen::Show() { Show(false, ""); }

void GameClearScreen::Show(bool _newRecord, const std::string& scoreText) {
  if (FingerUI* finger = FingerUI::Inst()) finger->FadeOut();
  if (engine::Label* caption = newRecord.Get()) {
    engine::SceneObject& o = caption->GetSceneObject();
    // Set both ways, so a later Show without a record hides the caption again.
    if (o.ActiveSelf() != _newRecord) o.SetActive(_newRecord);
  }
  if (engine::SceneObject* root = screen.Get()) root->SetActive(true);
  if (engine::Label* text = score.Get()) text->SetText(scoreText);
  engine::TraceSink::Emit("level",
                          {{"state", "clear"}, {"scene", engine::Scenes::ActiveSceneName()}});
}

}  // namespace Zubkit
