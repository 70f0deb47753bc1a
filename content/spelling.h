#pragma once
// How the words of each language are written and how the wheel spells them: the one place
// where the letters of a language are decided. The content builder keys every word by its
// wheel form, the game compares what the player swipes with those keys and shows the written
// form, and the game server normalises the words players send in the same way. No engine, no
// content file: only the language code and the word.
//
// The letters of the wheel and the board, per language:
//   en  a-z; accents of loanwords fold (café -> cafe).
//   es  a-z and ñ: accents and the diaeresis fold (más -> mas, pingüino -> pinguino), as
//       Spanish crosswords and letter games write them; ñ is a letter of its own (año, ano).
//   pt  a-z: accents, the tilde and the cedilla fold (não -> nao, coração -> coracao), as
//       Portuguese crosswords write their words.
//   tr  the 29 letters of the Turkish alphabet (ç ğ ı ö ş ü are letters of their own, i and ı
//       differ); the circumflex folds (kâr -> kar). Turkish has no q, w or x.
//   ru  а-я with ё folded to е, as most Russian print and every crossword writes it; й stays.
//   ar  the letters without harakat, shadda, sukun, dagger alif or tatweel; the hamza forms of
//       alif (أ إ آ ٱ) fold into ا, which many writers and keyboards leave bare, so that a
//       player is never asked to choose the seat of a hamza on alif. ء ؤ ئ ة ى stay letters.
//   fa  the 32 letters of the Persian alphabet and ئ; the Arabic forms of yeh and kaf (ي ى ك)
//       are Persian ی and ک, ة and ۀ are ه, أ and إ are ا, ؤ is و; harakat and tatweel go, and a
//       word written with a zero-width non-joiner (می‌روم) is one word on the wheel (میروم).
//
// Both functions below take a word in any case, precomposed or decomposed (e + U+0301), and
// return it lower case. A word holding anything else than letters of the language (a digit, a
// hyphen, an apostrophe, a letter of another script) gives the empty string.
#include <string>
#include <string_view>

namespace wf::Spelling {

// The letters of the language's wheel, lower case, each once; empty for an unknown code.
std::u16string_view WheelLetters(std::string_view lang);
bool IsWheelLetter(char16_t c, std::string_view lang);

// Lower case of one letter in the language (Turkish I -> ı, İ -> i).
char16_t Lower(char16_t c, std::string_view lang);
std::u16string Lower(std::u16string_view s, std::string_view lang);
// Whether lower-casing changes some letter (the word lists write common words in lower case,
// so such a word is a name or an abbreviation).
bool HasUpper(std::u16string_view s, std::string_view lang);

// The key of a word: the letters the wheel spells it with. Two written words with the same
// key are one word to the game (más and mas, ёж and еж, أنت and انت).
std::u16string WheelForm(std::u16string_view word, std::string_view lang);
std::string WheelFormUtf8(std::string_view word, std::string_view lang);

// The word as the game writes it out: lower case, precomposed, without the marks the
// language's everyday writing leaves off (harakat), with Persian's own yeh and kaf, and a
// Persian non-joiner only between two letters. Empty when WheelForm is empty.
std::u16string WrittenForm(std::u16string_view word, std::string_view lang);

}  // namespace wf::Spelling
