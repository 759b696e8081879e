#include "model/preferences/DefaultTexts.h"

#include "brelmark/options/HintingOptions.h"

namespace pref {

unsigned defaultHintingFlag()
{
    constexpr unsigned removeExistingHints = 1u << 8;
    constexpr unsigned linkHintsToNodes = 1u << 9;
    return static_cast<unsigned>(bm::Opt_TTAutohint().toBits()) | removeExistingHints | linkHintsToNodes;
}

QString defaultHintingSamples()
{
    return QStringLiteral("H@Ox@o\nThe quick brown fox\nAS AGREES RUNAS\nABCabc123\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
                          "hamburgevons\nHAMBURGEVONS\nSHE VERSE ASHORE\nGORGEOUS NAME\nHAHHAAOHAOOAO\n"
                          "HBHHBOHBOOBO\nHCHHCOHCOOCO\nHVxehg5\nABCDEFGH\nIJKLMNOPQ\nRSTUVWXY\n"
                          "abcdefghijklm\nnopqrstuvwxyz\n1234567890\n");
}

QString defaultMetricsSamples()
{
    return QStringLiteral("HBHHBOHBOOBO\nthe quick brown fox jumps over the lazy dog\nABCabc123\nhamburgevons\n"
                          "HAMBURGEVONS\nSHE VERSE ASHORE\nAS AGREES RUNAS\nGORGEOUS NAME\nHAHHAAOHAOOAO\n"
                          "HCHHCOHCOOCO\nHVxehg5\nABCDEFGH\nIJKLMNOPQ\nRSTUVWXY\nabcdefghijklm\n"
                          "nopqrstuvwxyz\n1234567890\n");
}

QStringList defaultSampleTexts()
{
    static const char *const texts[] = {
        "basic Latin\nabcdefghihjklm\nnopqrstuvwxyz\nABCDEFGHIJKLM\nNOPQRSTUVWXYZ\n1234567890\n"
        ",.;:!?@#$&%`~^*\n()[]{}_=-+<>//\\\\|'\"",
        "the quick brown fox\nthe quick brown fox jumps over the lazy dog-0123456789.,!?&$()",
        "THE QUICK BROWN FOX\nTHE QUICK BROWN FOX JUMPS OVER THE LAZY DOG-0123456789.,!?&$()",
        "jived fox\njived fox nymph grabs quick waltz-0123456789.,!?&$()",
        "JIVED FOX\nJIVED FOX NYMPH GRABS QUICK WALTZ-0123456789.,!?&$()",
        "pack my box\npack my box with five dozen liquor jugs-0123456789.,!?&$()",
        "PACK MY BOX\nPACK MY BOX WITH FIVE DOZEN LIQUOR JUGS-0123456789.,!?&$()",
        "příliš žluťoučký\npříliš žluťoučký kůň úpěl ďábelské ódy",
        "PŘÍLIŠ ŽLUŤOUČKÝ\nPŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY",
        "Pchnąć w tę łódź\nPchnąć w tę łódź jeża lub ośm skrzyń fig",
        "в чащах юга\nв чащах юга жил-был цитрус? да, но фальшивый экземпляр!-0123456789.,&$()",
        "В ЧАЩАХ ЮГА\nВ ЧАЩАХ ЮГА ЖИЛ-БЫЛ ЦИТРУС? ДА, НО ФАЛЬШИВЫЙ ЭКЗЕМПЛЯР!-0123456789.,&$()",
        "Чуєш їх\nЧуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!",
        "բել դղյակի\nբել դղյակի ձախ ժամն օֆ ազգությանը ցպահանջ չճշտած վնաս էր եւ փառք։",
        "ԲԵԼ ԴՂՅԱԿԻ\nԲԵԼ ԴՂՅԱԿԻ ՁԱԽ ԺԱՄՆ ՕՖ ԱԶԳՈՒԹՅԱՆԸ ՑՊԱՀԱՆՋ ՉՃՇՏԱԾ ՎՆԱՍ ԷՐ ԵՒ ՓԱՌՔ։",
        "τάχιστη αλώπηξ\nτάχιστη αλώπηξ βαφής ψημένη γη, δρασκελίζει υπέρ νωθρού κυνός",
        "ΤΆΧΙΣΤΗ ΑΛΏΠΗΞ\nΤΑΧΙΣΤΗ ΑΛΩΠΗΞ ΒΑΦΗΣ ΨΗΜΕΝΗ ΓΗ, ΔΡΑΣΚΕΛΙΖΕΙ ΥΠΕΡ ΝΩΘΡΟΥ ΚΥΝΟΣ",
        "いろはにほへと ちりぬるを わかよたれそ つねならむ うゐのおくやま けふこえて あさきゆめみし ゑひもせす",
        "グーリンダイ\nグーリンダイのポンポコピーは、長い名前の子どもが出てくる昔話の言葉です。"
        "ひらがなとカタカナと漢字をまぜた文をいくつか並べて、行の高さ、字の間、約物の位置を確かめます。"
        "見出しと本文の大きさを変えて、同じ文をもう一度組んでみてください。",
        "長顔縁\n長顔縁の文は、文字の見本のために書かれた文章です。縦と横の線、はらい、とめ、はねが、"
        "小さな大きさと大きな大きさでどう見えるかを調べます。数字の一二三と１２３、かぎかっこ「」、"
        "句読点の、。も入れておきます。",
        "Lorem Ipsum\nLorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
        "incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation "
        "ullamco laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in "
        "voluptate velit esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat non "
        "proident, sunt in culpa qui officia deserunt mollit anim id est laborum.",
        "Лорем ипсум\nЛорем ипсум долор сит амет, консектетур адиписцинг елит, сед до еиусмод темпор "
        "инцидидунт ут лаборе ет долоре магна аликуа. Ут еним ад миним вениам, куис ноструд ексерцитатион "
        "улламцо лаборис ниси ут аликуип екс еа цоммодо цонсекуат.",
        "Λορεμ ιπσθμ\nΛορεμ ιπσθμ δολορ σιτ αμετ, ςονσεςτετθρ αδιπισςινγ ελιτ, σεδ δο ειθσμοδ τεμπορ "
        "ινςιδιδθντ θτ λαβορε ετ δολορε μαγνα αλιχθα. Θτ ενιμ αδ μινιμ ϝενιαμ, χθισ νοστρθδ εξερςιτατιον "
        "θλλαμςο λαβορισ νισι θτ αλιχθιπ εξ εα ςομμοδο ςονσεχθατ.",
        "լոռեմ իպսում\nլոռեմ իպսում դոլոռ սիտ ամետ, կոնսեկտետուր ադիպիսցինգ ելիտ, սեդ դո եյուսմոդ "
        "տեմպոր ինցիդիդունտ ուտ լաբոռե ետ դոլոռե մագնա ալիքուա։ Ուտ ենիմ ադ մինիմ վենիամ, քուիս նոստրուդ "
        "էքսերցիտացիոն ուլլամկո լաբորիս նիսի։",
        "पढाए हिंदी\nपढाए हिंदी में लिखा यह अनुच्छेद केवल नमूने के लिए है। इसमें मात्राएँ, संयुक्ताक्षर और "
        "विराम चिह्न हैं ताकि अक्षरों की ऊँचाई, शिरोरेखा और उनके बीच की दूरी को जाँचा जा सके। क्ष, त्र, ज्ञ और "
        "श्र जैसे अक्षरों को भी ध्यान से देखें।",
        "A wonderful serenity\nA wonderful serenity settles over the page when every letter finds its "
        "place. The proofs are spread across the table, the coffee has gone cold, and the designer follows "
        "each curve from stem to terminal, looking for the one joint that still catches the eye. Tomorrow "
        "the spacing; tonight only the shapes.",
        "Процессуальное изменение\nПроцессуальное изменение текста показывает, как буквы выглядят в "
        "длинных словах и в коротких предлогах. Этот абзац нужен только для проверки шрифта: "
        "межбуквенных интервалов, выносных элементов, знаков препинания и цифр 0123456789.",
    };
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

QStringList defaultExcludedTables()
{
    return {QStringLiteral("bdat"), QStringLiteral("bhed"), QStringLiteral("bloc"), QStringLiteral("CBDT"),
            QStringLiteral("CBLC"), QStringLiteral("CFF "), QStringLiteral("CFF2"), QStringLiteral("cmap"),
            QStringLiteral("COLR"), QStringLiteral("cvar"), QStringLiteral("cvt "), QStringLiteral("DSIG"),
            QStringLiteral("EBDT"), QStringLiteral("EBLC"), QStringLiteral("EBSC"), QStringLiteral("FFTM"),
            QStringLiteral("fpgm"), QStringLiteral("GDEF"), QStringLiteral("glyf"), QStringLiteral("GPOS"),
            QStringLiteral("GSUB"), QStringLiteral("gvar"), QStringLiteral("head"), QStringLiteral("hdmx"),
            QStringLiteral("hhea"), QStringLiteral("hmtx"), QStringLiteral("kern"), QStringLiteral("loca"),
            QStringLiteral("LTSH"), QStringLiteral("maxp"), QStringLiteral("name"), QStringLiteral("OS/2"),
            QStringLiteral("post"), QStringLiteral("prep"), QStringLiteral("sbix"), QStringLiteral("SVG "),
            QStringLiteral("TTFA"), QStringLiteral("VDMX"), QStringLiteral("vmtx"), QStringLiteral("VORG")};
}

} // namespace pref
