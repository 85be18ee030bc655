// What the management interface has read during one command. A report asks
// for the same parameter or enclosure page many times over (once per slot,
// per port, per column), and on real hardware every ask is an ioctl round
// trip to the controller. While a command runs, a read-only request whose
// bytes match one already answered is answered again from memory.
//
// The answers are dropped as soon as any other request reaches a driver (a
// write, a lock, a firmware command, even a read this cache did not send)
// and when the command ends, so a command that changes something reads the
// state it left behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "mgmt/command_packet.h"
#include "mgmt/object_id.h"

namespace zt {

/// Keeps answers for as long as it is open: one command. Scopes nest; the
/// outermost one drops every answer when it closes. With no scope open
/// every read goes to the driver.
class RequestCacheScope {
 public:
  RequestCacheScope();
  ~RequestCacheScope();
  RequestCacheScope(const RequestCacheScope&) = delete;
  RequestCacheScope& operator=(const RequestCacheScope&) = delete;
};

/// The reads of the controller listing, made once at start-up before any
/// command (the architecture of each controller). Like a command's scope,
/// but when it closes its answers stay for the next command's scope: that
/// command's report asks for some of the same parameters. They are dropped
/// all the same as soon as any other request goes out first.
class ListingReadsScope {
 public:
  ListingReadsScope();
  ~ListingReadsScope();
  ListingReadsScope(const ListingReadsScope&) = delete;
  ListingReadsScope& operator=(const ListingReadsScope&) = delete;

 private:
  RequestCacheScope scope_;
};

/// Sends `packet` to the controller (request 0x108) with `length` bytes of
/// data out and back, for a request that only reads. The answer of an
/// earlier request identical in every byte (controller, packet, data sent,
/// length) comes back without a request when no other request went out
/// since. Only successful answers are kept. 0, or -1 with the last-error
/// record filled.
int sendReadPacket(ObjectId controller, const CommandPacket& packet, void* data, uint32_t length);

/// The same for a read-only request of any packet shape: `request` holds
/// every byte that names it (the packet and the data sent out), and `send`
/// sends it once, filling `length` bytes at `data`.
int sendCachedRead(ObjectId controller, std::string request, void* data, uint32_t length,
                   const std::function<int()>& send);

/// Answers held now (tests).
size_t cachedAnswerCount();

}  // namespace zt
