#pragma once
// The content of the game language: file names, reading the built-in file or a newer
// downloaded copy, the set of words that count as extra words, the repair that keeps only
// complete landmarks, and the content versions kept in the preference store.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/extra_words.h"
#include "content/proto/GameData.pb.h"

namespace wf {

// The built-in content cannot be used (missing, not a GameData, or without one complete
// landmark). The message names the file; the game stops at start with it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Game {

// Content of the game language after the repair; valid once hasGameData is true (empty
// before). It lives on an arena of its own, so that reading new content frees the previous one
// in one step.
DataStuff::GameData& gameData();
inline bool hasGameData = false;
// Every word that may count as an extra word: the content's extra words and every answer of
// every level, taken before the repair.
inline ExtraWordSet extraWords;

// How a word of the content is written out: its `spellings` entry (más for the word mas),
// else the word itself. The board and the wheel show a word's letters; the dictionary, the
// lists of found words and the preview of a found word show its written form.
std::string WrittenWord(std::string_view word);
std::u16string WrittenWord(std::u16string_view word);

// The game language used by the reads below; LanguageUtils::GetGameLanguageCode() unless a
// caller (a test, a tool) fixes one with SetContentLanguageOverride.
std::string ContentLanguage();
void SetContentLanguageOverride(std::string lang);  // empty: back to the game language

// The largest content file read from the data folder or taken from the server, in bytes:
// "limits.content_file_bytes" of the settings (8 MiB unless set; the largest built-in file,
// Arabic, has 2 MB). Parsed content takes about 7 times its file in memory (the English file
// 8 times over: 7.8 MB, 54 MB more), a file made of empty entries up to 25 times; the cap and
// the count of entries below keep a downloaded copy within about 60 MB.
inline constexpr std::uint64_t kDefaultContentFileLimit = 8u << 20;
std::uint64_t ContentFileLimit();
// The most entries (levels, answers, positions, extra words, countries, landmarks) a content
// copy from outside may hold, counted in its bytes before it is parsed (each takes some 40 to
// 60 bytes once parsed, whatever it holds); the largest built-in content, Arabic, has 170,000.
inline constexpr std::int64_t kMaxContentEntries = 1'500'000;
// Why `bytes` are not content within the caps (a malformed encoding, too many entries); empty
// when they may be parsed.
std::string ContentBytesProblem(std::string_view bytes);

// File names (pure string functions).
std::string GetResourceGameDataFileName(std::string_view lang);
std::string GetPersistantGameDataFileName(std::string_view lang);
std::string GetServerGameDataFileName(std::string_view lang);
std::string GetPersistantBGFileName(std::string_view url);
std::string GetPersistantThumbnailFileName(std::string_view url);

// Repairs `data` and makes it the content (gameData, and extraWords built from it and the
// answers of the levels the repair removed, on first use). Returns false and changes nothing
// when no complete landmark remains.
bool UseGameData(DataStuff::GameData data);

// Reads, prepares and returns the content of the game language (also kept in gameData).
// Throws ContentError when the built-in file is needed and cannot be used.
const DataStuff::GameData& ReadGameData();
// Reads the built-in file into gameData and records its version; ReadGameData then builds the
// extra words and repairs. Throws ContentError.
void ReadLocalVersion();
// True when the built-in version of the game language is not 0 and below the downloaded one.
bool ShouldUseDownloadedGameData();
// extraWords = the extra words and every answer of gameData as it stands.
void CreateAllExtras();
// Keeps only the landmarks whose levels all exist and drops everything after the last one.
void FixGameData();
// `droppedAnswers`, when given, receives the answers of the levels that it removes.
void FixGameData(DataStuff::GameData& data, std::vector<std::string>* droppedAnswers = nullptr);
// Forgets downloaded content after the application has been updated.
void FirstTimeDownloadOrUpdate();
// Reads the content again after a language change, then the unlocked level and its state.
void ResetGameDataForLanguage();

int GetGameDataVersion();
int GetLocalGameDataVersion(std::string_view lang);
void SetLocalGameDataVersion(int version, std::string_view lang);
int GetDownloadedGameDataVersion(std::string_view lang);
void SetDownloadedGameDataVersion(int version, std::string_view lang);

// A content version the game refused (at the download, or when the downloaded copy was read):
// the content check does not download that version again, and says why. 0: none. Forgotten
// after an update of the application, as the downloads are.
int GetRefusedGameDataVersion(std::string_view lang);
std::string GetRefusedGameDataReason(std::string_view lang);
// Logs the refusal with its reason and remembers it.
void SetRefusedGameDataVersion(int version, std::string_view lang, const std::string& why);

// Why a content copy that the server announced as `announcedVersion` would not be used; empty
// when it would. A copy older than announced (it would be downloaded again at every start),
// with fewer than 100 levels, with a level the player could not play, or without one complete
// landmark.
std::string DownloadedContentProblem(const DataStuff::GameData& data, std::int64_t announcedVersion);

// The application's version string ("app_version" of the settings) unless overridden.
std::string ApplicationVersion();
void SetApplicationVersionOverride(std::string version);  // empty: back to the settings

}  // namespace Game
}  // namespace wf
