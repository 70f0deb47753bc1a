// The preference store: set an int and save (the game does this on every change of progress),
// next to the same write through SQLite with a full sync on every commit, the durable-against-
// power-loss alternative, as a reference. Files live in the working folder (a real disk).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/services/prefs.h"

namespace {
namespace fs = std::filesystem;

fs::path BenchFile(const char* name) {
  fs::path dir = fs::current_path() / "bench-tmp";
  fs::create_directories(dir);
  fs::path f = dir / name;
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(f.string() + suffix));
  return f;
}

void BM_Prefs_SetIntAndSave(benchmark::State& state) {
  eng::Prefs::Open(BenchFile("prefs-bench.sqlite"));
  int i = 0;
  for (auto _ : state) {
    eng::Prefs::SetInt("currency_amount", i++);
    eng::Prefs::Save();
  }
  eng::Prefs::Close();
}
BENCHMARK(BM_Prefs_SetIntAndSave);

void BM_Prefs_SetStringAndSave(benchmark::State& state) {
  eng::Prefs::Open(BenchFile("prefs-bench-str.sqlite"));
  std::string value(400, 'x');  // about the size of a saved level state
  unsigned round = 0;
  for (auto _ : state) {
    // A new value each round: SQLite skips writing a value equal to the stored one.
    value[round % value.size()] = static_cast<char>('a' + round % 26);
    ++round;
    eng::Prefs::SetString("LevelState cross12_en", value);
    eng::Prefs::Save();
  }
  eng::Prefs::Close();
}
BENCHMARK(BM_Prefs_SetStringAndSave);

// A setter while another process holds the store's write lock (a backup tool, a copy of the
// game on the same folder): the write cannot be made now and is kept for later; what it costs
// is what a frame that saves progress waits.
void BM_Prefs_SetIntWhileLocked(benchmark::State& state) {
  const fs::path file = BenchFile("prefs-bench-locked.sqlite");
  eng::Prefs::Open(file);
  eng::Prefs::SetInt("currency_amount", 0);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int i = 0;
  for (auto _ : state) eng::Prefs::SetInt("currency_amount", i++);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  eng::Prefs::Close();
}
BENCHMARK(BM_Prefs_SetIntWhileLocked)->Unit(benchmark::kMicrosecond);

void BM_Prefs_GetInt(benchmark::State& state) {
  eng::Prefs::Open(BenchFile("prefs-bench-get.sqlite"));
  for (int k = 0; k < 1000; ++k) eng::Prefs::SetInt("key" + std::to_string(k), k);
  for (auto _ : state) benchmark::DoNotOptimize(eng::Prefs::GetInt("key500", 0));
  eng::Prefs::Close();
}
BENCHMARK(BM_Prefs_GetInt);

// Reference: rollback journal, synchronous=FULL (an fsync per commit).
void BM_Reference_SqliteFullSyncSetInt(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open(BenchFile("reference.sqlite").c_str(), &db);
  sqlite3_exec(db, "PRAGMA synchronous=FULL; CREATE TABLE p (key TEXT PRIMARY KEY, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO p VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value",
                     -1, &s, nullptr);
  int i = 0;
  for (auto _ : state) {
    sqlite3_bind_text(s, 1, "currency_amount", -1, SQLITE_STATIC);
    sqlite3_bind_int(s, 2, i++);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
}
BENCHMARK(BM_Reference_SqliteFullSyncSetInt);

}  // namespace
