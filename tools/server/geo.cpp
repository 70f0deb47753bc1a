/*
 * Finds the country of a network address with libgeoip and picks a game language for it. Country
 * chooses the IPv4 or the IPv6 database by the form of the address, and LanguageForCountry maps
 * the resulting code through fixed sets. An empty string stands for unknown and passes through
 * both steps, so a missing database leads to no language, not to English.
 */
#include "tools/server/geo.h"

#include <GeoIP.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <mutex>
#include <set>

namespace wfs {

// Defined here so that geo.h does not need GeoIP.h. A null handle means that this family has no
// database.
struct GeoIp::Impl {
  GeoIP* v4 = nullptr;
  GeoIP* v6 = nullptr;
  std::mutex mu;  // libgeoip keeps no promise about concurrent lookups
};

namespace {
// Returns null for an empty name or unreadable file. The memory cache flag loads the database at
// opening.
GeoIP* OpenDb(const std::string& file) {
  if (file.empty() || access(file.c_str(), R_OK) != 0) return nullptr;
  return GeoIP_open(file.c_str(), GEOIP_MEMORY_CACHE | GEOIP_SILENCE);
}
}  // namespace

GeoIp::GeoIp(const std::string& v4File, const std::string& v6File)
    : impl_(std::make_unique<Impl>()) {
  impl_->v4 = OpenDb(v4File);
  impl_->v6 = OpenDb(v6File);
}

GeoIp::~GeoIp() {
  if (impl_->v4) GeoIP_delete(impl_->v4);
  if (impl_->v6) GeoIP_delete(impl_->v6);
}

bool GeoIp::HasDatabase() const { return impl_->v4 || impl_->v6; }

std::string GeoIp::Country(const std::string& address) const {
  std::string a = address;
  // An IPv4 client on an IPv6 socket appears as "::ffff:" plus the dotted address. Dropping those
  // 7 characters sends it to the IPv4 database.
  if (a.rfind("::ffff:", 0) == 0 && a.find('.') != std::string::npos) a = a.substr(7);
  unsigned char buf[16];
  const char* code = nullptr;
  std::lock_guard lock(impl_->mu);
  if (inet_pton(AF_INET, a.c_str(), buf) == 1) {
    if (impl_->v4) code = GeoIP_country_code_by_addr(impl_->v4, a.c_str());
  } else if (inet_pton(AF_INET6, a.c_str(), buf) == 1) {
    if (impl_->v6) code = GeoIP_country_code_by_addr_v6(impl_->v6, a.c_str());
  }
  // Building a std::string from a null pointer is undefined, hence the test.
  return code ? std::string(code) : std::string();
}

// A country in none of the sets gets "en", while an empty code stays empty.
std::string LanguageForCountry(const std::string& country) {
  static const std::set<std::string> es = {"ES", "MX", "AR", "CO", "PE", "VE", "CL", "EC",
                                           "GT", "CU", "BO", "DO", "HN", "PY", "SV", "NI",
                                           "CR", "PA", "UY", "PR", "GQ"};
  static const std::set<std::string> tr = {"TR"};
  static const std::set<std::string> ru = {"RU", "BY", "KZ", "KG"};
  static const std::set<std::string> pt = {"PT", "BR", "AO", "MZ", "CV", "GW", "ST", "TL"};
  static const std::set<std::string> ar = {"SA", "EG", "AE", "IQ", "JO", "KW", "LB", "LY",
                                           "MA", "DZ", "TN", "OM", "QA", "BH", "SY", "YE",
                                           "SD", "PS", "MR"};
  static const std::set<std::string> fa = {"IR", "AF", "TJ"};
  if (country.empty()) return {};
  if (es.count(country)) return "es";
  if (tr.count(country)) return "tr";
  if (ru.count(country)) return "ru";
  if (pt.count(country)) return "pt";
  if (ar.count(country)) return "ar";
  if (fa.count(country)) return "fa";
  return "en";
}

}  // namespace wfs
