/*
 * Shows the level-over screen, fades the finger and writes the trace event, which goes out even
 * when the view or finger is missing.
 */
#include "zubkit/flow/GameOverScreen.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/TraceSink.hpp"
#include "zubkit/flow/FingerUI.hpp"

namespace Zubkit {

void GameOverScreen::Show() {
  if (engine::SceneObject* root = view.Get()) root->SetActive(true);
  if (FingerUI* finger = FingerUI::Inst()) finger->FadeOut();
  engine::TraceSink::Emit("level",
                          {{"state", "over"}, {"scene", engine::Scenes::ActiveSceneName()}});
}

}  // namespace Zubkit
