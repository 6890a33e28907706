#pragma once
// Where a login happens in this game: a player has no account, so a login is
// a run of the game reaching its first scene. This binding sits on the
// analytics manager's object and calls SendEvent_login on its first frame,
// once per run: the manager's object is kept across scene loads, and the
// copy a reloaded scene brings is not the registered manager, so its binding
// stays quiet.
#include "engine/core/Component.hpp"

namespace game {

class LoginOnStart : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
