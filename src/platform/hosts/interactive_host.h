#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/host.h"
#include "platform/hosts/doorbell.h"

namespace punkta {

/// A host with a person in front of it. A thread of the host's own shows the screen and queues the keys, and the
/// program's thread takes them from here.
class InteractiveHost : public Host {
 public:
  Key WaitKey() override;
  void DiscardKeys() override;

  /// An F9 is held wherever it is in the queue. Several count as one.
  bool TakePauseKey() override;

  void WaitOrKey(std::chrono::milliseconds duration) override;
  void ThrowIfInputEnded() override;

  /// For the host's own thread.
  void QueueKey(Key key);
  void EndInput();

 private:
  std::optional<Key> TakeKey();

  std::mutex mutex_;
  std::deque<Key> keys_;
  std::atomic<bool> pause_key_queued_ = false;  // spares long loops the mutex; may outlast the key
  std::atomic<bool> input_ended_ = false;
  Doorbell news_;
};

}  // namespace punkta
