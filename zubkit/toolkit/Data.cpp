#include "zubkit/toolkit/Data.hpp"

namespace Zubkit {
namespace {

template <class Section>
Section ReadSection(const engine::JsonReader& r, std::string_view key) {
  return r.Has(key) ? Section::Read(r.Object(key)) : Section{};
}

}  // namespace

DataContents::Debugs& Data::Debugs() {
  if (Data* data = Inst()) return data->_Debugs;
  static DataContents::Debugs fallback;
  fallback = {};
  return fallback;
}

DataContents::LevelDesigns& Data::LevelDesigns() {
  if (Data* data = Inst()) return data->_LevelDesigns;
  static DataContents::LevelDesigns fallback;
  return fallback;
}

DataContents::Blueprints& Data::Blueprints() {
  if (Data* data = Inst()) return data->_Blueprints;
  static DataContents::Blueprints fallback;
  return fallback;
}

Data Data::Read(const engine::JsonReader& r) {
  Data d;
  d._Templates = ReadSection<DataContents::Templates>(r, "_Templates");
  d._Debugs = ReadSection<DataContents::Debugs>(r, "_Debugs");
  d._LevelDesigns = ReadSection<DataContents::LevelDesigns>(r, "_LevelDesigns");
  d._Blueprints = ReadSection<DataContents::Blueprints>(r, "_Blueprints");
  return d;
}

}  // namespace Zubkit
