#include "mgmt/request_cache.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "driver/driver_command.h"
#include "mgmt/firmware_command.h"

namespace zt {
namespace {

struct RequestCache {
  int openScopes = 0;
  /// drv_request_count() after the last request this cache sent; any other
  /// value means someone else's request went out since.
  uint64_t requestsSeen = 0;
  /// Request bytes -> the data that came back.
  std::map<std::string, std::string> answers;
  /// The answers were left by the controller listing for the next scope.
  bool keptForNextScope = false;
};

RequestCache& requestCache() {
  static RequestCache cache;
  return cache;
}

/// The controller's slot byte (the driver picks the controller by it
/// alone), then the request's own bytes.
std::string requestKey(ObjectId controller, std::string request) {
  std::string key(1, static_cast<char>(idController(controller)));
  key += request;
  return key;
}

}  // namespace

RequestCacheScope::RequestCacheScope() {
  RequestCache& cache = requestCache();
  if (cache.openScopes++ == 0 && !cache.keptForNextScope) cache.answers.clear();
  cache.keptForNextScope = false;
}

RequestCacheScope::~RequestCacheScope() {
  RequestCache& cache = requestCache();
  if (--cache.openScopes == 0 && !cache.keptForNextScope) cache.answers.clear();
}

ListingReadsScope::ListingReadsScope() {
  // A listing starts afresh (tests list again after changing the host);
  // inside a command it shares the command's answers.
  RequestCache& cache = requestCache();
  if (cache.openScopes == 1) cache.answers.clear();
}

ListingReadsScope::~ListingReadsScope() {
  // Outermost: scope_, closing next, keeps the answers.
  RequestCache& cache = requestCache();
  if (cache.openScopes == 1) cache.keptForNextScope = true;
}

int sendCachedRead(ObjectId controller, std::string request, void* data, uint32_t length,
                   const std::function<int()>& send) {
  RequestCache& cache = requestCache();
  if (cache.openScopes == 0) {
    // Whatever the listing left is out of date once a request goes out.
    cache.answers.clear();
    cache.keptForNextScope = false;
    return send();
  }
  if (drv_request_count() != cache.requestsSeen) cache.answers.clear();

  std::string key = requestKey(controller, std::move(request));
  const auto found = cache.answers.find(key);
  if (found != cache.answers.end()) {
    if (data != nullptr) std::memcpy(data, found->second.data(), length);
    return 0;
  }
  const uint64_t before = drv_request_count();
  const int result = send();
  cache.requestsSeen = drv_request_count();
  if (cache.requestsSeen != before + 1) {
    // Something else went out on the way (or nothing did): keep nothing.
    cache.answers.clear();
    return result;
  }
  if (result == 0)
    cache.answers.emplace(std::move(key),
                          data != nullptr ? std::string(static_cast<const char*>(data), length)
                                          : std::string());
  return result;
}

int sendReadPacket(ObjectId controller, const CommandPacket& packet, void* data, uint32_t length) {
  std::string request(reinterpret_cast<const char*>(&packet), sizeof packet);
  request.append(reinterpret_cast<const char*>(&length), sizeof length);
  // The data sent out is part of the request: a parameter block's header
  // names the table, index and size; for a data-in transfer the bytes the
  // target does not fill stay as they were sent.
  if (data != nullptr) request.append(static_cast<const char*>(data), length);
  return sendCachedRead(controller, std::move(request), data, length,
                        [&] { return sendCommandPacket(controller, packet, data, length); });
}

size_t cachedAnswerCount() {
  return requestCache().answers.size();
}

}  // namespace zt
