/*
 * Keeps the player's balance in the preference store and tells subscribers about changes. Both
 * setters read the old balance, store and save the new one, and only then call the handlers, so a
 * handler that reads the balance finds the new value.
 */
#include "content/currency.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/utils.h"

namespace wf::CurrencyController {

namespace {

struct Subscription {
  int id;
  BalanceHandler handler;
};

// Created on first use, so subscribing works even during static initialisation.
std::vector<Subscription>& Handlers() {
  static std::vector<Subscription> handlers;
  return handlers;
}

void Raise(int oldBalance, int newBalance) {
  // A copy, so a handler may unsubscribe itself.
  std::vector<Subscription> copy = Handlers();
  // Changes to the list take effect from the next round: a handler removed by an earlier one in
  // this round is still called.
  for (const Subscription& s : copy) s.handler(oldBalance, newBalance);
}

}  // namespace

int GetBalance() { return CPlayerPrefs::GetInt(PrefKeys::CURRENCY_AMOUNT, kStartBalance); }

// Falls back to -10 instead of the start balance. The setters here store nothing negative, so an
// unset balance stands out.
int GetCurrencyAmount() { return CPlayerPrefs::GetInt(PrefKeys::CURRENCY_AMOUNT, -10); }

void SetBalance(int value, bool dispathEvent) {
  if (value < 0) return;
  int old = GetBalance();
  CPlayerPrefs::SetInt(PrefKeys::CURRENCY_AMOUNT, value);
  CPlayerPrefs::Save();
  if (dispathEvent) Raise(old, value);
}

void ChangeBalanceBy(int value, bool dispathEvent) {
  if (value == 0) return;
  const int old = GetBalance();
  int newBalance;
  if (value < 0) {
    long long sum = static_cast<long long>(old) + value;
    newBalance = sum <= 0 ? 0 : static_cast<int>(sum);
  } else {
    // Computed wide, so that even a damaged negative stored balance cannot overflow.
    long long room = static_cast<long long>(INT_MAX) - old;
    // A gain is cut to the room left: at INT_MAX - 5, adding 20 becomes adding 5, and the event
    // below reports 5. A loss stops at 0 but is reported in full.
    if (room < value) value = static_cast<int>(std::min<long long>(room, INT_MAX));
    long long sum = static_cast<long long>(old) + value;
    newBalance = sum < 0 ? 0 : static_cast<int>(sum);
  }
  EventHooks::ReportEvent("currency", std::to_string(newBalance), std::to_string(value));
  CPlayerPrefs::SetInt(PrefKeys::CURRENCY_AMOUNT, newBalance);
  CPlayerPrefs::Save();
  if (dispathEvent) Raise(old, newBalance);
}

void RaiseBalanceChanged(int oldBalance, int newBalance) { Raise(oldBalance, newBalance); }

int AddOnBalanceChanged(BalanceHandler handler) {
  static int nextId = 1;
  // Ids are not reused, so a stale one cannot remove a later subscriber.
  int id = nextId++;
  Handlers().push_back({id, std::move(handler)});
  return id;
}

void RemoveOnBalanceChanged(int id) {
  auto& h = Handlers();
  for (auto it = h.begin(); it != h.end(); ++it) {
    if (it->id == id) {
      h.erase(it);
      return;
    }
  }
}

int OnBalanceChangedCount() { return static_cast<int>(Handlers().size()); }

}  // namespace wf::CurrencyController
