/*
 * Turns label text into a tag-free string and a list of coloured runs. The setters re-run the
 * parser, which rebuilds both results together, so the run texts joined in order always give the
 * plain text. While the parser scans, open colours sit on a stack whose top colours the text being
 * read.
 */
#include "engine/ui/Label.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values other than EOF, so each char is widened
           // through unsigned char first.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name.
std::optional<Color> ParseColor(std::string_view v) {
  // Matching quotes are dropped, so "red" in quotes reads as red. The size check keeps a lone
  // quote from counting as both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    int digits[8];
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < v.size(); ++i) {
      digits[i] = HexDigit(v[i]);
      if (digits[i] < 0) return std::nullopt;
    }
    // Alpha stays 1 when only three channels are given.
    float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const bool shortForm = v.size() <= 4;
    const std::size_t channels = shortForm ? v.size() : v.size() / 2;
    for (std::size_t c = 0; c < channels; ++c) {
      // A short digit stands for itself doubled, and 17 does that: 8 gives 136, which is 0x88, and
      // F gives 255.
      const int value = shortForm ? digits[c] * 17 : digits[c * 2] * 16 + digits[c * 2 + 1];
      ch[c] = static_cast<float>(value) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
  }
  static const std::pair<std::string_view, Color> kNames[] = {
      {"black", Color::Black()},
      {"blue", Color::Blue()},
      {"green", Color::Green()},
      {"orange", Color::FromRgba(0xFF8000FFu)},
      {"purple", Color::FromRgba(0xA020F0FFu)},
      {"red", Color::Red()},
      {"white", Color::White()},
      {"yellow", Color::FromRgba(0xFFFF00FFu)},
  };
  for (const auto& [name, color] : kNames) {
    if (EqualsIgnoreCase(v, name)) return color;
  }
  return std::nullopt;
}

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_ && !runs_.empty()) return;
  text_ = std::move(text);
  Parse(text_, richText_, plain_, runs_);
}

void Label::SetRichText(bool value) {
  richText_ = value;
  Parse(text_, richText_, plain_, runs_);
}

Color Label::RunColor(const TextRun& run) const {
  if (!run.hasColor) return color_;
  return run.color.WithAlpha(run.color.a * color_.a);
}

void Label::Parse(const std::string& text, bool rich, std::string& plain,
                  std::vector<TextRun>& runs) {
  plain.clear();
  runs.clear();
  std::vector<Color> colors;
  std::string pending;
  // Must run before the colour stack changes, so that waiting text gets the colour it was read
  // under. A neighbour with the same colour state is extended, not followed by a second run.
  auto flush = [&] {
    if (pending.empty()) return;
    const bool has = !colors.empty();
    const Color c = has ? colors.back() : Color::White();
    if (!runs.empty() && runs.back().hasColor == has && (!has || runs.back().color == c)) {
      runs.back().text += pending;
    } else {
      runs.push_back({pending, c, has});
    }
    plain += pending;
    pending.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      if (close != std::string::npos) {
        const std::string_view tag(text.data() + i + 1, close - i - 1);
        std::optional<Color> open;
        if (tag.size() > 6 && EqualsIgnoreCase(tag.substr(0, 6), "color=")) {
          open = ParseColor(tag.substr(6));
        } else if (!tag.empty() && tag.front() == '#') {
          open = ParseColor(tag);
        }
        // An unparsable colour falls through: only its '<' is kept as text and scanning resumes at
        // the next character. In "a < b <#f00>c" the first '<' thus stays literal and the later
        // tag still works.
        if (open) {
          flush();
          colors.push_back(*open);
          i = close + 1;
          continue;
        }
        // With no colour open, a closing tag stays in the text.
        if (EqualsIgnoreCase(tag, "/color") && !colors.empty()) {
          flush();
          colors.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    pending += text[i];
    ++i;
  }
  flush();
}

}  // namespace engine
