#pragma once
#include "engine/assets/JsonReader.hpp"
#include "zubkit/toolkit/DataContents.hpp"
#include "zubkit/toolkit/_Data_ForReadability.hpp"

namespace Zubkit {

class Data : public _Data_ForReadability {
 public:
  DataContents::Debugs _Debugs;
  DataContents::LevelDesigns _LevelDesigns;
  DataContents::Blueprints _Blueprints;

  // The sections of Inst(), or fresh defaults while there is no asset.
  static DataContents::Debugs& Debugs();
  static DataContents::LevelDesigns& LevelDesigns();
  static DataContents::Blueprints& Blueprints();

  // Every section and field may be left out and keeps its default; what is
  // written must have the right type and range.
  static Data Read(const engine::JsonReader& r);
};

}  // namespace Zubkit
