#pragma once
// The diamond balance. Every change is saved at once; handlers of OnBalanceChanged run
// synchronously after the new balance is stored.
#include <functional>
#include <vector>

namespace wf::CurrencyController {

inline constexpr int kStartBalance = 600;

using BalanceHandler = std::function<void(int oldBalance, int newBalance)>;

int GetBalance();
// The same key with -10 as default (what the reports send).
int GetCurrencyAmount();
// Ignored when value < 0.
void SetBalance(int value, bool dispathEvent);
// Adds a signed amount; the balance stays within 0 .. the largest int.
void ChangeBalanceBy(int value, bool dispathEvent);

// Raises OnBalanceChanged for a change made with dispathEvent false inside a step of the
// preference store, once the step is saved (a step taken back has nothing to tell).
void RaiseBalanceChanged(int oldBalance, int newBalance);

// Subscribe / unsubscribe. The returned id removes exactly that handler.
int AddOnBalanceChanged(BalanceHandler handler);
void RemoveOnBalanceChanged(int id);
int OnBalanceChangedCount();

}  // namespace wf::CurrencyController
