#pragma once
// Plays, on the clip animator of its object, the state named after each button
// state it receives ("First", "Idle", ... "ON", "OFF"), for the states in its
// mask. A state with any bit outside the mask plays nothing.
#include "engine/anim/ClipAnimator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "zubkit/buttons/IZubButtonEventHandler.hpp"
#include "zubkit/buttons/ZubButton.hpp"

namespace Zubkit {

class ZubButtonClipAnimation : public engine::Component, public IZubButtonEventHandler {
 public:
  engine::Handle<ZubButton> Provider;
  engine::Handle<engine::ClipAnimator> ClipPlayer;
  // The states that have clips.
  ButtonAnimationEvent ButtonAnimationEvents = static_cast<ButtonAnimationEvent>(0);

  void SetProvider(ZubButton* value) override { Provider.Reset(value); }
  void OnStartEnterAnim(ButtonAnimationEvent ev) override;
  void OnEventSend(ButtonAnimationEvent ev) override { Play(ev); }
  void OnEventSend_ON_OFF(ButtonAnimationEvent ev) override { Play(ev); }

  // Authoring: takes this object's clip animator, adding one if there is none.
  // One it adds does not play its default state on enable: the button's state shows.
  void Reset();
  // Authoring: rewrites the player's state list to match the mask. Keeps the
  // default state and the wanted states, removes the rest (all of them when the
  // mask is empty), appends a clip-less state for each wanted name missing, then
  // sorts: default first, the rest by their member's value.
  void ResetClipStates();

 private:
  void Play(ButtonAnimationEvent ev);
};

}  // namespace Zubkit
