#pragma once
#include "engine/core/Component.hpp"
#include "zubkit/toolkit/ProviderInterfaces.hpp"

namespace Zubkit {

// Base of components that provide themselves to their controllers.
class Behaviour_Provider : public engine::Component, public ProviderInterfaces::IProvider {
 protected:
  Behaviour_Provider() = default;
};

}  // namespace Zubkit
