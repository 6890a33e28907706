#pragma once
// The building blocks both Zubkit galleries lay out their screens with: a
// palette, placed images and labels, and buttons with the library's looks.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubSoButtonScale.hpp"
#include "zubkit/buttons/ZubSoButtonTint.hpp"

namespace Zubkit::gallery {

inline constexpr engine::Color kBackground = engine::Color::FromRgba(0x141A26FF);
inline constexpr engine::Color kPanel = engine::Color::FromRgba(0x1E2636FF);
inline constexpr engine::Color kText = engine::Color::FromRgba(0xF4F6FAFF);
inline constexpr engine::Color kDimText = engine::Color::FromRgba(0x9AA6BCFF);
inline constexpr engine::Color kAccent = engine::Color::FromRgba(0xF2B630FF);

template <class T>
std::shared_ptr<const T> Load(std::string_view name) {
  return std::make_shared<const T>(engine::Assets::LoadDataOrExit<T>(name));
}

// The event system and a 1080 x 1920 reference canvas; returns the canvas.
engine::Transform& AddCanvas(engine::World& w);

engine::RectTransform* Place(engine::SceneObject* o, engine::Vector2 center, engine::Vector2 size);
engine::Image* AddImage(engine::World& w, engine::Transform& parent, const std::string& name,
                        engine::Vector2 center, engine::Vector2 size, const engine::Color& color);
engine::Label* AddLabel(engine::World& w, engine::Transform& parent, const std::string& name,
                        engine::Vector2 center, engine::Vector2 size, std::string text,
                        float fontSize, const engine::Color& color,
                        engine::TextAlignment align = engine::TextAlignment::Center);

// A button as the galleries lay them out: an invisible hit area that never
// moves (so a pressed, shrunk look cannot slip out from under the finger), a
// "Visual" child that the looks scale and tint, and a caption on it.
struct GalleryButton {
  ZubButton* button;
  engine::SceneObject* root;
  engine::SceneObject* visual;
  engine::Image* face;
  engine::Label* caption;
};

GalleryButton AddButton(engine::World& w, engine::Transform& parent, const std::string& name,
                        engine::Vector2 center, engine::Vector2 size, const std::string& text,
                        const engine::Color& face, float fontSize = 40.0f);
void AddScaleLook(GalleryButton& b, const std::shared_ptr<const ZubSoButtonScale>& so);
void AddTintLook(GalleryButton& b, const std::shared_ptr<const ZubSoButtonTint>& so);

}  // namespace Zubkit::gallery
