#pragma once

namespace punkta {

/// Lets one thread wake another that waits for a descriptor.
class Doorbell {
 public:
  Doorbell();
  Doorbell(const Doorbell&) = delete;
  Doorbell& operator=(const Doorbell&) = delete;
  ~Doorbell();

  /// Makes the descriptor ready to be read until the next `Silence`.
  void Ring() const;
  void Silence() const;

  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace punkta
