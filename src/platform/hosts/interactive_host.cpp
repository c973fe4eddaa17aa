/*
 * Passes keys from the host's thread to the program's thread through a queue under a mutex, with a
 * doorbell to wake the waiter. The host's side changes the state first and rings afterwards. The
 * program's side silences the bell, looks at the queue, and sleeps on the descriptor only if it
 * found nothing.
 */
#include "platform/hosts/interactive_host.h"

#include "platform/interrupt.h"

namespace punkta {

Key InteractiveHost::WaitKey() {
  while (true) {
    if (const std::optional<Key> key = TakeKey()) return *key;
    AwaitDescriptor(news_.descriptor(), Readiness::kToRead, kForever);
  }
}

void InteractiveHost::DiscardKeys() {
  const std::scoped_lock lock(mutex_);
  keys_.clear();
}

bool InteractiveHost::TakePauseKey() {
  if (!pause_key_queued_.load(std::memory_order_relaxed)) return false;
  const std::scoped_lock lock(mutex_);
  pause_key_queued_ = false;
  // The count decides, not the flag, which may still be set after DiscardKeys has removed the key.
  return std::erase(keys_, kPauseKey) > 0;
}

void InteractiveHost::WaitOrKey(std::chrono::milliseconds duration) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + duration;
  while (!TakeKey()) {
    const std::chrono::milliseconds left = TimeUntil(deadline);
    if (left.count() <= 0) return;
    AwaitDescriptor(news_.descriptor(), Readiness::kToRead, left);
  }
}

void InteractiveHost::ThrowIfInputEnded() {
  if (!input_ended_) return;
  ThrowIfInterrupted();  // it may be what ended the input, and says more
  throw Interrupted(Interrupted::Cause::kEndOfInput);
}

void InteractiveHost::QueueKey(Key key) {
  const std::scoped_lock lock(mutex_);
  keys_.push_back(key);
  if (key == kPauseKey) pause_key_queued_ = true;
  news_.Ring();
}

void InteractiveHost::EndInput() {
  input_ended_ = true;
  news_.Ring();
}

std::optional<Key> InteractiveHost::TakeKey() {
  ThrowIfInterrupted();
  // This must come before the look at the queue. Silencing afterwards could swallow the ring of a
  // key queued in between and leave WaitKey asleep with a key waiting.
  news_.Silence();
  const std::scoped_lock lock(mutex_);
  if (keys_.empty()) {
    // The end of input counts only once the queue is empty, so keys typed before it are still
    // delivered.
    ThrowIfInputEnded();
    return std::nullopt;
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace punkta
