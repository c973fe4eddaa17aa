/*
 * Wraps an eventfd counter, which each ring raises and one read sets back to zero, so several
 * rings are silenced together.
 */
#include "platform/hosts/doorbell.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"

namespace punkta {

Doorbell::Doorbell() : descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (descriptor_ < 0) throw FileError("OPEN", "THE KEYBOARD", ErrorNumberOf(errno));
}

Doorbell::~Doorbell() { close(descriptor_); }

void Doorbell::Ring() const { eventfd_write(descriptor_, 1); }

void Doorbell::Silence() const {
  eventfd_t rings = 0;
  // The descriptor does not block, so this returns at once even if nothing has rung.
  eventfd_read(descriptor_, &rings);
}

}  // namespace punkta
