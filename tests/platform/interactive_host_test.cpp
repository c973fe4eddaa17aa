/*
 * Checks the key queue that hosts with a live keyboard share: keys go in through QueueKey, and
 * come out through WaitKey, or through TakePauseKey for F9.
 */
#include "platform/hosts/interactive_host.h"

#include <gtest/gtest.h>

#include "platform/interrupt.h"

namespace punkta {
namespace {

using namespace std::chrono_literals;

struct SilentHost : InteractiveHost {
  void Beep() override {}
};

TEST(InteractiveHost, HoldsF9BehindOtherKeysUntilItIsServedOrDiscarded) {
  SilentHost host;
  // Two presses of F9 count as one request, and taking it leaves a and b in their order.
  for (const Key key : {Key{'a'}, kPauseKey, kPauseKey, Key{'b'}}) host.QueueKey(key);
  EXPECT_TRUE(host.TakePauseKey());
  EXPECT_FALSE(host.TakePauseKey());
  EXPECT_EQ(host.WaitKey(), Key{'a'});
  EXPECT_EQ(host.WaitKey(), Key{'b'});
  host.QueueKey(kPauseKey);
  host.DiscardKeys();
  EXPECT_FALSE(host.TakePauseKey());
}

TEST(InteractiveHost, AKeyEndsATimedWaitAndTheEndOfInputEndsEveryWait) {
  SilentHost host;
  host.WaitOrKey(1ms);
  host.QueueKey(Key{'a'});
  host.QueueKey(Key{'b'});
  host.EndInput();
  // Returns at once and uses up the a, so b is the next key.
  host.WaitOrKey(1h);
  EXPECT_EQ(host.WaitKey(), Key{'b'});
  EXPECT_THROW(host.WaitKey(), Interrupted);
  EXPECT_THROW(host.WaitOrKey(1h), Interrupted);
}

}  // namespace
}  // namespace punkta
