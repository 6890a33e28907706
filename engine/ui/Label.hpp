#pragma once
// A text label. With rich text on, <color=#RRGGBB>...</color> (also
// #RRGGBBAA, #RGB, a few colour names, and the short form <#RRGGBB>) colours
// the text between the tags; tags nest. Any other tag, or a malformed one, is
// kept as literal text. The label exposes the text without tags and the
// coloured runs it splits into; the backend lays them out.
#include <string>
#include <vector>

#include "engine/ui/Graphic.hpp"

namespace engine {

enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

struct TextRun {
  std::string text;
  Color color;            // the tag's colour, when hasColor
  bool hasColor = false;  // false: drawn in the label's colour
  bool operator==(const TextRun&) const = default;
};

class Label : public Graphic {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  bool RichText() const { return richText_; }
  void SetRichText(bool value);

  const std::string& PlainText() const { return plain_; }
  const std::vector<TextRun>& Runs() const { return runs_; }
  // A run's colour as drawn: its tag colour (alpha times the label's alpha)
  // or the label's colour.
  Color RunColor(const TextRun& run) const;

  // Parses rich text; exposed for tools and tests.
  static void Parse(const std::string& text, bool rich, std::string& plain,
                    std::vector<TextRun>& runs);

 private:
  std::string text_;
  std::string plain_;
  std::vector<TextRun> runs_;
  float fontSize_ = 36.0f;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool richText_ = true;
};

}  // namespace engine
