#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tween/SmallFunction.hpp"

using engine::SmallFunction;

namespace {

void Nothing() {}

// Records where it sits when called, to tell in-place storage from the heap.
template <std::size_t Padding>
struct Probe {
  const void** where;
  std::shared_ptr<int> keep;
  std::array<std::uint8_t, Padding> padding{};
  void operator()() const { *where = this; }
};

template <class F>
bool InsideOf(const F& f, const void* p) {
  const auto* begin = reinterpret_cast<const unsigned char*>(&f);
  const auto* at = static_cast<const unsigned char*>(p);
  return at >= begin && at < begin + sizeof(f);
}

TEST(SmallFunctionTest, EmptyFromNothingNullPointersAndEmptyStdFunctions) {
  void (*none)() = nullptr;
  const SmallFunction<void()> cases[] = {SmallFunction<void()>(), SmallFunction<void()>(nullptr),
                                         SmallFunction<void()>(none),
                                         SmallFunction<void()>(std::function<void()>())};
  for (const auto& f : cases) {
    EXPECT_FALSE(f);
    EXPECT_THROW(f(), std::bad_function_call);
  }
  EXPECT_TRUE(SmallFunction<void()>(&Nothing));
}

// A handle and a shared_ptr (what game callbacks capture) stay in place; a
// callable beyond the inline size goes to the heap. Both behave alike.
TEST(SmallFunctionTest, SmallCallablesStayInPlaceLargeOnesGoToTheHeap) {
  const void* where = nullptr;
  auto keep = std::make_shared<int>(0);

  SmallFunction<void()> small = Probe<8>{&where, keep};
  small();
  EXPECT_TRUE(InsideOf(small, where));

  SmallFunction<void()> large = Probe<64>{&where, keep};
  large();
  EXPECT_FALSE(InsideOf(large, where));

  engine::Handle<engine::SceneObject> handle;
  int a = 1, b = 2, c = 3;
  int sum = 0;
  int* out = &sum;
  auto lambda = [handle, a, b, c, out] { *out = a + b + c + (handle ? 1 : 0); };
  static_assert(sizeof(lambda) <= SmallFunction<void()>::kInlineSize);
  SmallFunction<void()> typical = lambda;
  typical();
  EXPECT_EQ(sum, 6);
}

// Copies share nothing but the captures' own sharing; moves leave the source
// empty; every capture is released exactly once, in place or on the heap.
TEST(SmallFunctionTest, CopyMoveAssignAndResetKeepCapturesCountedRight) {
  const void* where = nullptr;
  auto check = [&where](auto probe, const char* name) {
    auto keep = std::make_shared<int>(0);
    probe.where = &where;
    probe.keep = keep;
    {
      SmallFunction<void()> f = probe;
      probe.keep.reset();
      EXPECT_EQ(keep.use_count(), 2) << name;
      SmallFunction<void()> copy = f;
      EXPECT_EQ(keep.use_count(), 3) << name;
      SmallFunction<void()> moved = std::move(f);
      EXPECT_FALSE(f) << name;  // NOLINT: moved-from is empty by contract
      EXPECT_EQ(keep.use_count(), 3) << name;
      copy = moved;  // over a live callable: the old one is released
      EXPECT_EQ(keep.use_count(), 3) << name;
      auto& self = copy;
      copy = self;
      EXPECT_EQ(keep.use_count(), 3) << name;
      copy = nullptr;
      EXPECT_FALSE(copy) << name;
      EXPECT_EQ(keep.use_count(), 2) << name;
      moved();
      EXPECT_TRUE(where != nullptr) << name;
    }
    EXPECT_EQ(keep.use_count(), 1) << name;
  };
  check(Probe<8>{}, "in place");
  check(Probe<64>{}, "on the heap");
}

TEST(SmallFunctionTest, CopiesOfAStatefulCallableCountApart) {
  SmallFunction<int()> counter = [n = 0]() mutable { return ++n; };
  EXPECT_EQ(counter(), 1);
  SmallFunction<int()> copy = counter;
  EXPECT_EQ(counter(), 2);
  EXPECT_EQ(copy(), 2);
  EXPECT_EQ(copy(), 3);
  EXPECT_EQ(counter(), 3);
}

// What a tight loop may copy and call apart from the function itself.
TEST(SmallFunctionTest, PlainCopiesOnlyOfTriviallyCopyableCallsThatChangeNothingInThem) {
  int x = 0;
  const std::string s = "kept";
  struct Case {
    const char* name;
    SmallFunction<void(float)> f;
    std::size_t plainSize;
    bool triviallyDestroyed;
  };
  const Case cases[] = {
      {"pointer capture", [p = &x](float v) { *p = static_cast<int>(v); }, sizeof(int*), true},
      {"function pointer", +[](float) {}, sizeof(void (*)(float)), true},
      {"mutable state", [n = 0](float) mutable { ++n; }, 0, true},
      {"owning capture", [s](float) { (void)s.size(); }, 0, false},
      {"empty", nullptr, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.f.PlainCopySize(), c.plainSize) << c.name;
    EXPECT_EQ(c.f.TriviallyDestroyed(), c.triviallyDestroyed) << c.name;
  }
  const SmallFunction<void(float)>& f = cases[0].f;
  alignas(void*) unsigned char copy[sizeof(void*)];
  std::memcpy(copy, f.Storage(), f.PlainCopySize());
  f.GetInvoker()(copy, 7.0f);
  EXPECT_EQ(x, 7);
}

TEST(SmallFunctionTest, ArgumentsResultsAndIgnoredResults) {
  SmallFunction<std::string(int, const std::string&)> join = [](int n, const std::string& s) {
    return std::to_string(n) + s;
  };
  EXPECT_EQ(join(4, "x"), "4x");
  int calls = 0;
  SmallFunction<void(float)> ignore = [&calls](float v) {
    ++calls;
    return v * 2.0f;
  };
  ignore(1.5f);
  EXPECT_EQ(calls, 1);
  // Like std::function: a callable taking int serves a float signature.
  SmallFunction<int(float)> truncate = [](int v) { return v; };
  EXPECT_EQ(truncate(2.7f), 2);
}

}  // namespace
