/*
 * Writes each call into one shared journal. The recorder owns the journal and each instance refers
 * to it weakly, so a connect appears there with the same key and number as the GetInstance entry
 * it came from.
 */
#include "game/services/ServiceRecorder.hpp"

namespace game {

class ServiceRecorder::Instance final : public IAttributionInstance {
 public:
  Instance(std::weak_ptr<std::vector<Call>> calls, std::string key, int number)
      : calls_(std::move(calls)), key_(std::move(key)), number_(number) {}
  void Connect() override {
    // Once the recorder is gone the lock fails and the connect goes unrecorded.
    if (auto calls = calls_.lock()) calls->push_back({Kind::Connect, {}, {}, key_, number_});
  }

 private:
  std::weak_ptr<std::vector<Call>> calls_;
  std::string key_;
  int number_;
};

void ServiceRecorder::LogEvent(std::string_view name,
                               std::span<const AnalyticsParameter> parameters) {
  calls_->push_back(
      {Kind::Event, std::string(name), {parameters.begin(), parameters.end()}, {}, 0});
}

std::shared_ptr<IAttributionInstance> ServiceRecorder::GetInstance(std::string_view key) {
  // Clear does not reset the count: after two instances and a Clear, the next one is 3.
  const int number = ++instances_;
  calls_->push_back({Kind::GetInstance, {}, {}, std::string(key), number});
  return std::make_shared<Instance>(calls_, std::string(key), number);
}

std::vector<ServiceRecorder::Call> ServiceRecorder::CallsOf(Kind kind) const {
  std::vector<Call> out;
  for (const Call& c : *calls_) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

}  // namespace game
