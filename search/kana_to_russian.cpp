#include "search/kana_to_russian.h"

#include <string_view>

#include "app/fonts.h"
#include "app/main_form.h"
#include "app/messages.h"
#include "search/kana_conv.h"
#include "store/string_prims.h"
#include "store/word_key_lookup.h"

namespace {

// The hiragana that a reading may be typed in and the katakana of the same sounds, position by
// position; the last character of each is the long-vowel mark (the full-width hyphen-minus is
// typed for it in hiragana).
constexpr char16_t kHiragana[] =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんがぎぐげござじずぜぞ"
    u"だぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ－";
constexpr char16_t kKatakana[] =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴザジズゼゾ"
    u"ダヂヅデドバビブベボパピプペポァィゥェォッャュョー";

struct KanaUnit {
  const char16_t* unit;
  const char16_t* spellings;
};

// Kana units: a katakana unit of one to three characters and the Russian spellings it may stand
// for, comma-separated, most likely first (their order is the order of the results).
// clang-format off
constexpr KanaUnit kUnits[] = {
  {u"ア",   u"а, о"},
  {u"イ",   u"и, й, е, я, ий, ии"},
  {u"イェ",  u"е, ие"},
  {u"ウ",   u"у"},
  {u"ヴ",   u"ву, в, ф, въ, вы, бу, б, бъ, бы"},
  {u"ヴァ",  u"ва, во, го, ба, бо"},
  {u"ヴィ",  u"вы, вь, ви, вии, вий, бый, бы, бь, би, бии, бий, бый"},
  {u"ヴェ",  u"ве, вэ, бе, бэ"},
  {u"ヴォ",  u"во, го, бо"},
  {u"ヴャ",  u"вя, бя"},
  {u"ヴュ",  u"вю, бю"},
  {u"ヴョ",  u"вё, бё"},
  {u"エ",   u"э, е"},
  {u"オ",   u"о, ор"},
  {u"カ",   u"ка, ко, кка, кко, кар"},
  {u"ガ",   u"га, го, гар"},
  {u"キ",   u"ки, кы, кий, кки, ккы"},
  {u"キェ",  u"ке, кке"},
  {u"キャ",  u"кя, ккя"},
  {u"キュ",  u"кю, ккю"},
  {u"ギ",   u"ги, гы, гий"},
  {u"ギェ",  u"ге, гие"},
  {u"ギャ",  u"гя, гия"},
  {u"ギュ",  u"гю, гию"},
  {u"ギョ",  u"гё"},
  {u"ク",   u"ку, к, г, куу, кку, кк"},
  {u"クァ",  u"куа, куо, ккуа, ккуо"},
  {u"クィ",  u"кы, куй, куи, ккы, ккуй, ккуи"},
  {u"クォ",  u"куо, ккуо"},
  {u"グ",   u"гу, г, к"},
  {u"グィ",  u"гы, гуй, гуи"},
  {u"ケ",   u"кэ, ке, ккэ, кке"},
  {u"ゲ",   u"гэ, ге"},
  {u"コ",   u"ко, кко, кор"},
  {u"ゴ",   u"го, гор"},
  {u"サ",   u"са, со, сса, ссо, сар, сор, ссар, ссор"},
  {u"ザ",   u"за, зо, дза, дзо, зар, зор"},
  {u"シ",   u"си, сь, сы, с, ш, ши, шь, щ, щи, щь, зчи, счи, жь, ч, чи, че, сси, ссы, ший, щий"},
  {u"シェ",  u"ше, ще, се"},
  {u"シャ",  u"ся, ша, шо, ча, чо, ща, що, сся, шар"},
  {u"シュ",  u"сю, ш, шу, щ, щу, ж, ссю"},
  {u"ショ",  u"сё, ссё, щё, шо, шё, що"},
  {u"ジ",   u"дзи, зи, ж, жи, жь, же, дж, зжи, зь, зы, ч, дий, дии, жий, жии"},
  {u"ジェ",  u"же, жие, жье, дже, де, дие, дье"},
  {u"ジャ",  u"дя, дия, дья, жа, зя, жия, зия, зжа, джа, дже, джер, жар"},
  {u"ジュ",  u"жу, зю, ж, дж, ш, ч"},
  {u"ジョ",  u"жо, жё, жьё, жиё, дё, дьё, диё"},
  {u"ス",   u"су, с, сс, ссу, з, зс, съ, сы, ст, вс"},
  {u"スィ",  u"сы, сь, си, се, суй, зь, ссы, сси, суй, сый, сии, сий"},
  {u"スェ",  u"се, суе, ссе"},
  {u"スォ",  u"со, суо, ссо"},
  {u"スャ",  u"ся, сся"},
  {u"スュ",  u"сю, ссю"},
  {u"スョ",  u"сё, ссе"},
  {u"ズ",   u"зу, з, с, ц, зъ, зд"},
  {u"ズイ",  u"зуй, зый"},
  {u"ズィ",  u"зы, зь, зи, дзи, зуй, зуи, сь, зый, зий, зии"},
  {u"ズェ",  u"зе, дзе"},
  {u"ズャ",  u"зя, дзя"},
  {u"ズュ",  u"зю, дзю"},
  {u"ズョ",  u"зё, дзё"},
  {u"セ",   u"сэ, се"},
  {u"ゼ",   u"зэ, дзе"},
  {u"ソ",   u"со, ссо, сор, ссор"},
  {u"ゾ",   u"зо, дзо, зор, дзор"},
  {u"タ",   u"та, то, тта, тто, тар, тор, ттар, ттор"},
  {u"ダ",   u"да, до, дан, дон, тда, тдо, дда, дар, дор, тдар, тдор, ддар"},
  {u"チ",   u"ти, чи, ч, чь, ть, ты, дь, тчи, тти, тий, тии, тьй, тьи, тый, чий, чьй"},
  {u"チェ",  u"че, те, тте, тче, дче, чер, тер, ттер, тчер, дчер"},
  {u"チャ",  u"тя, тия, тья, ча, чия, чья, ття, тча, чер, тер, ттер, тчер, дчер"},
  {u"チュ",  u"чу, тю, чув, ттю, тчу"},
  {u"チョ",  u"чо, чё, тё, ттё, тчо, тчё"},
  {u"ヂ",   u"ди, де, дя, дь, ды, ть, дии, дьи, дий, жии, жьи, жий"},
  {u"ヂェ",  u"де, дде"},
  {u"ヂャ",  u"дя, дья, дия, жа, зя, жия, зия"},
  {u"ヂュ",  u"дю, жу"},
  {u"ヂョ",  u"дё"},
  {u"ツ",   u"цу, ту, т, ц, дс, тс, тсу, тт, тту"},
  {u"ツァ",  u"ца, цо, тса, тсо, тся, ться, дца"},
  {u"ツィ",  u"цы, ци"},
  {u"ツェ",  u"це, тсе, тсэ"},
  {u"ツォ",  u"цо, тсо"},
  {u"ヅ",   u"ду, зу, д, з, зоо"},
  {u"テ",   u"тэ, те, ты, ттэ, тте"},
  {u"ティ",  u"ты, тый, ти"},
  {u"デ",   u"дэ, де"},
  {u"ディ",  u"ды, дый, ди"},
  {u"デュ",  u"дю"},
  {u"ト",   u"то, т, д, тъ, ты, тт, тто, дт, дто, тор"},
  {u"トィ",  u"ты, туй, тты, тый"},
  {u"トゥ",  u"ту, т, тъ, тт, тту, ты"},
  {u"トゥイ", u"тый"},
  {u"ド",   u"до, д, дъ, ды, т, дор"},
  {u"ドィ",  u"ды, д, дь"},
  {u"ドゥ",  u"ду, д"},
  {u"ナ",   u"на, но, нна, нно, нар, нер"},
  {u"ニ",   u"ни, нь, не, ны, нни, ннь, нне, нны"},
  {u"ニェ",  u"не, нне"},
  {u"ニャ",  u"ня, ння"},
  {u"ニュ",  u"ню, нню"},
  {u"ニョ",  u"нё, ннё"},
  {u"ヌ",   u"ну, н, ны, нну, нн, нны"},
  {u"ヌィ",  u"ны, нны"},
  {u"ネ",   u"нэ, не, ннэ, нн"},
  {u"ノ",   u"но, нно, нор"},
  {u"ハ",   u"ха, х, хо, га, го, хар"},
  {u"バ",   u"ба, ва, бба, бо, во, ббо, го, бар, вар, ббар"},
  {u"パ",   u"па, по, ппа, ппо, пар, ппар"},
  {u"ヒ",   u"хи, хь, вь, хий"},
  {u"ヒェ",  u"хе, фе"},
  {u"ヒャ",  u"хя"},
  {u"ヒュ",  u"хю, фю"},
  {u"ヒョ",  u"хё, фё"},
  {u"ビ",   u"би, бь, ви, вь, бы, бби, вуй"},
  {u"ビェ",  u"бе, бье, бие, ве, вье, вие, ббе"},
  {u"ビャ",  u"бя, вя"},
  {u"ビュ",  u"бю, вю"},
  {u"ビョ",  u"бё, бьё, биё, вё, вьё, виё"},
  {u"ピ",   u"пи, пь, пы, пе, бь, ппи, ппе, пий"},
  {u"ピェ",  u"пе, бе, ппе"},
  {u"ピャ",  u"пя, пья, пия"},
  {u"ピュ",  u"пю, пью"},
  {u"ピョ",  u"пё, пьё"},
  {u"フ",   u"фу, ф, х, ху, хъ, в, г, фф, ффу, ффю"},
  {u"ファ",  u"фа, фо, ффа, ффо, фар, ффар"},
  {u"フィ",  u"фи, фь, вь, ффи, фий"},
  {u"フェ",  u"фе, хе, ффе"},
  {u"フォ",  u"фо, ффо, фор, ффор"},
  {u"フュ",  u"фю, хю, ффю"},
  {u"フョ",  u"фё, хё"},
  {u"ブ",   u"бу, б, в, ву, ф, бъ, въ, вы, бб"},
  {u"ブィ",  u"бы, вы, бый, буй, буи, вый, вуй, вуи"},
  {u"プ",   u"пу, п, б, пп, ппу"},
  {u"ヘ",   u"хэ, хе"},
  {u"ベ",   u"бэ, бе, вэ, ве, ббе"},
  {u"ペ",   u"пэ, пе, ппе"},
  {u"ホ",   u"хо, го"},
  {u"ボ",   u"бо, во, го, ббо, бор, ббор"},
  {u"ポ",   u"по, бо, пор"},
  {u"マ",   u"ма, мо, мма, ммо"},
  {u"ミ",   u"ми, мь, мы, мми, ммь, ммы"},
  {u"ミェ",  u"ме, мме"},
  {u"ミャ",  u"мя, ммя"},
  {u"ミュ",  u"мю, ммю"},
  {u"ミョ",  u"мё, ммё"},
  {u"ム",   u"му, м, мы, мму, мм, ммы"},
  {u"ムィ",  u"мы, муй, ммы, ммуй"},
  {u"メ",   u"мэ, ме, ммэ, мме"},
  {u"モ",   u"мо, ммо, мор, ммор"},
  {u"ヤ",   u"я, яр"},
  {u"ユ",   u"ю"},
  {u"ヨ",   u"йо, ё, ио"},
  {u"ラ",   u"ра, ро, ла, ло, рра, рро, лла, лло, рав"},
  {u"リ",   u"ри, рь, ли, ль, ре, ле, рри, ррь, лли, лль"},
  {u"リー",  u"ри, ли, рри, лли, рий, рии, рый, лий, лии, лый"},
  {u"リェ",  u"ре, ле, рре, лле"},
  {u"リャ",  u"ря, ля, рря, лля"},
  {u"リュ",  u"рю, лю"},
  {u"リョ",  u"рё, лё, лло"},
  {u"ル",   u"ру, р, ры, лы, л, лу, рру, ллу"},
  {u"ルイ",  u"рый, лый"},
  {u"ルィ",  u"ры, лы, рый, лый"},
  {u"レ",   u"рэ, ре, лэ, ле, ррэ, рре, ллэ, лле"},
  {u"ロ",   u"ро, ло, рро, лло"},
  {u"ワ",   u"ва, во"},
  {u"ヲ",   u"во, уо"},
  {u"ン",   u"н, нн, нъ, м"},
  {u"プィ",  u"пы, пый, пуй, пуи"},
};
// clang-format on

constexpr int kLongestUnit = 3;

// The reading with every hiragana replaced by the katakana of the same sound; every other character
// (katakana, half-width kana, Latin letters, blanks) stays as it is.
UnicodeString to_katakana(TfMain& m, const UnicodeString& reading) {
  UnicodeString out = reading;
  for (char16_t& c : out) {
    const int at = s_pos(m, kHiragana, UnicodeString(1, c));
    if (at > 0) c = s_copy(m, kKatakana, at, 1)[0];
  }
  return out;
}

// The spellings of the unit that is the text, nullptr when the text is no unit.
const char16_t* unit_spellings(const UnicodeString& text) {
  for (const KanaUnit& unit : kUnits) {
    if (text == unit.unit) return unit.spellings;
  }
  return nullptr;
}

// The unit text and spellings matched at position pos: the longest unit that fits.
struct UnitMatch {
  int length = 0;
  const char16_t* spellings = nullptr;
};

UnitMatch longest_unit(TfMain& m, const UnicodeString& reading, int pos) {
  const int remaining = static_cast<int>(reading.size()) - pos + 1;
  for (int length = kLongestUnit; length >= 1; --length) {
    if (length > remaining) continue;
    if (const char16_t* spellings = unit_spellings(s_copy(m, reading, pos, length))) return {length, spellings};
  }
  return {};
}

// Splits a unit's spellings at the commas, each trimmed of blanks; at most kKanaSpellingsMax spellings.
std::vector<UnicodeString> split_spellings(TfMain& m, const UnicodeString& spelling_text) {
  std::vector<UnicodeString> spellings;
  UnicodeString rest = spelling_text;
  while (static_cast<int>(spellings.size()) < kKanaSpellingsMax) {
    const int comma = s_pos(m, rest, u",");
    if (comma == 0) {
      spellings.push_back(Trim(rest));
      break;
    }
    spellings.push_back(Trim(s_copy(m, rest, 1, comma - 1)));
    rest = s_copy(m, rest, comma + 1, static_cast<int>(rest.size()));
  }
  return spellings;
}

// Shows the message on a full working list: its Japanese text begins with the list's name.
void show_limit(TfMain& m, std::u16string_view jp_list_name, int count, int limit) {
  const UnicodeString numbers = u"(" + IntToStr(count) + u")";
  const UnicodeString limit_text = u"(" + IntToStr(limit) + u")";
  const UnicodeString en = u"The number of russian word candidates " + numbers + u" has succeeded the limit " + limit_text + u".";
  const UnicodeString jp = UnicodeString(jp_list_name) + numbers + u"が制限値" + limit_text + u"を越えています。";
  f_lang_msg(m, 0, en, u"", jp, u"");
}

// Every candidate followed by every spelling, in order; the first unit gives the spellings themselves.
// Stops at kKanaFormedMax combinations, with the message shown once.
std::vector<UnicodeString> form_combinations(TfMain& m, const std::vector<UnicodeString>& candidates,
                                             const std::vector<UnicodeString>& spellings) {
  if (candidates.empty()) return spellings;
  std::vector<UnicodeString> formed;
  for (const UnicodeString& candidate : candidates) {
    for (const UnicodeString& spelling : spellings) {
      if (static_cast<int>(formed.size()) == kKanaFormedMax) {
        show_limit(m, u"ロシア語単語テンポラリ候補数", kKanaFormedMax, kKanaFormedMax);
        return formed;
      }
      formed.push_back(candidate + spelling);
    }
  }
  return formed;
}

bool contains(const std::vector<UnicodeString>& list, const UnicodeString& text) {
  for (const UnicodeString& entry : list) {
    if (entry == text) return true;
  }
  return false;
}

// Keeps the combinations with which some Russian key begins (looked up with ё folded to е), once
// each; stops at kKanaCandidatesMax with the message.
std::vector<UnicodeString> index_test(TfMain& m, const std::vector<UnicodeString>& formed) {
  std::vector<UnicodeString> kept;
  for (const UnicodeString& text : formed) {
    if (f_key_find(m, f_yo_to_e(m, text), word_key::kRussianWordPrefix, 0, 0) <= 0 || contains(kept, text)) continue;
    if (static_cast<int>(kept.size()) == kKanaCandidatesMax) {
      show_limit(m, u"ロシア語単語候補数", kKanaCandidatesMax, kKanaCandidatesMax);
      break;
    }
    kept.push_back(text);
  }
  return kept;
}

}  // namespace

std::vector<UnicodeString> kana_spelling_candidates(TfMain& m, const UnicodeString& reading) {
  const UnicodeString katakana = to_katakana(m, reading);
  const int n = static_cast<int>(katakana.size());
  std::vector<UnicodeString> candidates;
  for (int pos = 1; pos <= n;) {
    const UnitMatch unit = longest_unit(m, katakana, pos);
    if (unit.spellings == nullptr) {
      ++pos;  // a character that starts no unit (ッ, ー, small kana, Latin letters) adds nothing
      continue;
    }
    candidates = index_test(m, form_combinations(m, candidates, split_spellings(m, unit.spellings)));
    // No backtracking: a unit that leaves no combination ends the search.
    if (candidates.empty()) break;
    pos += unit.length;
  }
  return candidates;
}

int32_t f_kana2ru(TfMain& m, const UnicodeString& reading) {
  if (reading.empty()) return 0;
  const std::vector<UnicodeString> candidates = kana_spelling_candidates(m, reading);
  int32_t count = 0;
  if (!candidates.empty()) {
    m.lbAssistSelect->Items().Clear();
    m.rbInputMode0->SetChecked(true);
    s_font_assist(m);
    for (const UnicodeString& candidate : candidates) {
      if (f_key_find(m, f_yo_to_e(m, candidate), word_key::kRussianWord, 0, 0) > 0) {
        m.lbAssistSelect->Items().Add(candidate);  // as formed, ё included
        ++count;
      }
    }
  }
  s_assist_show(m, count > 0);
  return count;
}
