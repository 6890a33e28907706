#include "zubkit/flow/GameOverScreen.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/TraceSink.hpp"

namespace Zubkit {

void GameOverScreen::Show() {
  if (engine::SceneObject* root = view.Get()) root->SetActive(true);
  // FINGER_FADE
  engine::TraceSink::Emit("level",
                          {{"state", "over"}, {"scene", engine::Scenes::ActiveSceneName()}});
}

}  // namespace Zubkit
