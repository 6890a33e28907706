#pragma once
// A provider hands itself to the controller components below it (see
// EX_Provider), so they find it without a scene-wide search.
namespace Zubkit::ProviderInterfaces {

// Marks a provider.
class IProvider {
 public:
  virtual ~IProvider() = default;
};

// Something that is handed a provider of type T.
template <class T>
class IController {
 public:
  virtual ~IController() = default;
  virtual T* Provider() const = 0;
  virtual void SetProvider(T* value) = 0;
};

}  // namespace Zubkit::ProviderInterfaces
