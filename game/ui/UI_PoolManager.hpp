#pragma once
// Spawns, reuses and aims the flying loot icons: a burst of icons scatters
// around a break point on screen and flies, one after another, to the counter
// of its item. Purely cosmetic; the counts travel through ev_ItemCountMod.
#include <memory>
#include <vector>

#include "engine/async/Async.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Template.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/ui/SO_Item.hpp"
#include "game/ui/UI_MoveItemCont.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class UI_PoolManager : public engine::Component {
 public:
  static UI_PoolManager* Inst() { return inst_.Get(); }
  // Icons one burst launches at most. The loot counted is the block's whole
  // count, however large; the icons only show it, and a burst of two billion
  // would launch one a frame for a year. Above the biggest shipped loot (a
  // chest's 25), so every shipped burst shows all its icons.
  static constexpr int kMaxIconsPerBurst = 30;
  // Icons the pool ever holds. With all of them in flight a burst shows no
  // more: only a field of blocks with thousands of coins each bursting at
  // once gets there, and past it every launch would scan a longer pool.
  static constexpr int kMaxIcons = 240;

  UI_PoolManager();

  std::shared_ptr<const SO_Item> so_Item;
  engine::Template pf_moveItemIcon;  // must carry a UI_MoveItemCont
  engine::Handle<engine::SceneObject> moveTarget_coin;
  engine::Handle<engine::SceneObject> moveTarget_red;
  engine::Handle<engine::SceneObject> moveTarget_blue;
  engine::Handle<engine::SceneObject> moveTarget_green;
  engine::Handle<engine::SceneObject> moveTarget_gem;   // no item index reaches it
  engine::Handle<engine::SceneObject> parent_forceTop;  // new icons go here, above the UI
  // Held for value pop-ups; nothing reads them yet.
  engine::Template pf_coinText;
  engine::Template pf_coinText_small;
  engine::Handle<engine::SceneObject> parent;
  std::vector<engine::Color> textColor_coinValue;

  std::vector<engine::Handle<UI_MoveItemCont>> pool_moveItemCont;
  engine::Event<> ev_asyncLateUpdate;  // once a frame, after all late updates
  engine::CancellationTokenSource CTS;
  engine::Handle<engine::CanvasGroup> CG;

  // Fire and forget: launches `_count` icons (kMaxIconsPerBurst at most) of the
  // item from the screen point `_basePosi`, one per frame, each with sound effect 10.
  void Set_GetItemIcon_Coin_AtPosition(int _itemIndex, engine::Vector3 _basePosi, int _count);
  // Fades the whole icon layer to `_setAlpha` over 0.25 s.
  void Set_Alpha(float _setAlpha);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task SpawnIcons(int _itemIndex, engine::Vector3 _basePosi, int _count);
  engine::Task AsyncLateUpdate();
  engine::SceneObject* Get_MoveTarget_Transform(int _itemIndex) const;
  void InitialCreate() {}

  static inline engine::Handle<UI_PoolManager> inst_;
};

}  // namespace game
