#pragma once
// Country of a network address from Debian's GeoIP databases (libgeoip), and the game
// language that suits it.
#include <memory>
#include <string>

namespace wfs {

class GeoIp {
 public:
  // Opens the IPv4 and IPv6 databases; a missing file leaves that family unknown.
  GeoIp(const std::string& v4File, const std::string& v6File);
  ~GeoIp();
  GeoIp(const GeoIp&) = delete;
  GeoIp& operator=(const GeoIp&) = delete;

  bool HasDatabase() const;
  // ISO country code ("US"), or empty when the address is unknown, private or malformed.
  std::string Country(const std::string& address) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One of en es tr ru pt ar fa for a country code; empty for an empty code.
std::string LanguageForCountry(const std::string& country);

}  // namespace wfs
