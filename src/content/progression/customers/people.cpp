/*
 * Describes how each customer and VIP looks and registers a figure template for each under its
 * name. Every look is a function that returns a fresh Look, put together from tinted shapes. The
 * lists at the end pair these functions with the names in CUSTOMERS and VIPS by position. When a
 * template runs, it calls its function twice, once at full detail and once with coarser shapes for
 * the shadow, so a look has to come out as the same figure both times.
 */
#include "content/progression/customers/people.h"

#include "content/kit/parts.h"
#include "content/progression/customers/clothes.h"
#include "content/progression/customers/figure.h"
#include "content/progression/customers/head.h"

namespace bauble::people {
namespace {

using namespace kit;

constexpr Color FAIR = Color::Hex(0xFFD6B8);
constexpr Color PEACH = Color::Hex(0xF9C9A3);
constexpr Color TAN = Color::Hex(0xDDA070);
constexpr Color BROWN = Color::Hex(0xA86B47);

// Hair shades. Brows use the hair's shade or a darker one, so change the two together.
constexpr Color GINGER = Color::Hex(0xE8692E);
constexpr Color BLONDE = Color::Hex(0xFAD16B);
constexpr Color CHESTNUT = Color::Hex(0x7D4528);
constexpr Color RAVEN = Color::Hex(0x382A45);
constexpr Color SILVER = Color::Hex(0xE0DDEB);

constexpr Color TEAL = Color::Hex(0x25B5A8);
constexpr Color DENIM = Color::Hex(0x4A78CC);
constexpr Color CRIMSON = Color::Hex(0xD9254F);
constexpr Color LEAF = Color::Hex(0x4FA35A);

Look Poppy() {
    const Shape pigtail = Tress(
        {{0.21f, 0.12f, -0.04f}, {0.32f, 0.1f, -0.04f}, {0.35f, -0.06f, -0.03f}, {0.31f, -0.24f, 0}}, 0.07f);
    // Turn first, then move: the bow is centred on the origin, so it turns in place and is then
    // carried to the root of the pigtail. Moved first, it would swing about the head's centre.
    const Shape ribbon = Bow(0.14f).Turned({0, 20, -50}).Moved({0.235f, 0.15f, 0.03f});
    // Designated initialisers must follow the order in which Look declares its fields. Those left
    // out keep their defaults, here cream trim, lashes, puffed sleeves and a skirt.
    return {.skin = FAIR,
            .eyes = LEAF,
            .brows = GINGER,
            .top = TEAL,
            .bottom = TEAL,
            .shoes = CORAL,
            .onHead = (CroppedHair(Fringe::Straight) + pigtail.Doubled(0)).Tinted(GINGER) +
                      ribbon.Doubled(0).Tinted(MINT),
            .onBody = (Collar() + SkirtDots() + Buttons()).Tinted(CREAM)};
}

// Each part is tinted before it is added, which is how hair, earrings and flower keep separate
// colours within one shape.
Look Amara() {
    return {.skin = BROWN,
            .eyes = CHESTNUT,
            .brows = RAVEN,
            .top = GOLD,
            .bottom = CORAL,
            .shoes = CREAM,
            .sleeves = Sleeves::Short,
            .legwear = Legwear::Trousers,
            .onHead = Curls(0.25f).Tinted(RAVEN) + Earrings().Tinted(GOLD) +
                      Flower(0.07f, CORAL).Turned({-20, 30, 0}).Moved({0.18f, 0.2f, 0.21f}),
            .onBody = Buttons().Tinted(CORAL)};
}

Look Mei() {
    return {
        .skin = PEACH,
        .eyes = CHESTNUT,
        .brows = RAVEN,
        .top = CREAM,
        .trim = CRIMSON,
        .bottom = CRIMSON,
        .shoes = RAVEN,
        .sleeves = Sleeves::Long,
        .onHead = LooseHair(Fringe::Straight, 0.2f).Tinted(RAVEN) +
                  (Hairband() + Bow(0.2f).Turned({0, 0, -26}).Moved({0.12f, 0.24f, 0.11f})).Tinted(CRIMSON),
        .onBody = Stripes().Tinted(DENIM)};
}

Look Hazel() {
    return {.skin = FAIR,
            .eyes = DENIM,
            .brows = Darker(SILVER, 0.35f),
            .top = GRAPE,
            .bottom = LILAC,
            .shoes = INK,
            .sleeves = Sleeves::Long,
            .onHead = (CroppedHair(Fringe::Parted) + Bun({0, 0.29f, -0.05f}, 0.1f)).Tinted(SILVER) +
                      Glasses().Tinted(BERRY),
            .onBody = (Collar() + Buttons()).Tinted(CREAM)};
}

Look Theo() {
    return {.skin = TAN,
            .eyes = CHESTNUT,
            .brows = CHESTNUT,
            .lashes = false,
            .top = SKY,
            .bottom = INK,
            .shoes = CORAL,
            .sleeves = Sleeves::Short,
            .legwear = Legwear::Trousers,
            .onHead = Curls(0.04f).Tinted(CHESTNUT),
            .onBody = Stripes().Tinted(WHITE)};
}

Look Luna() {
    // Placed on one side, at x 0.185; doubling along axis 0, which is x, gives the other side its
    // bun.
    const Shape buns = Bun({0.185f, 0.225f, -0.01f}, 0.088f).Doubled(0);
    // The heart's height of 0.88 is measured from the feet, unlike the buns, which are placed from
    // the head's centre.
    return {.skin = PEACH,
            .eyes = GRAPE,
            .brows = BERRY,
            .top = WHITE,
            .trim = LILAC,
            .bottom = DENIM,
            .shoes = BERRY,
            .onHead = (LooseHair(Fringe::Swept, 0.17f) + buns).Tinted(Lighter(BERRY, 0.25f)),
            .onBody = Braces().Tinted(DENIM) +
                      OnChest(Extrude(Heart(0.08f), 0.012f, 0.003f), {0, 0.88f}).Tinted(BERRY)};
}

Look Priya() {
    // A single braid, not doubled: its path starts at z -0.06 and comes forward to 0.14 as it
    // falls, all on one side. The flower goes on the other, at x -0.19.
    const Shape braid = Braid({{0.17f, -0.1f, -0.06f}, {0.16f, -0.25f, 0.09f}, {0.12f, -0.46f, 0.14f}});
    return {.skin = TAN,
            .eyes = CHESTNUT,
            .brows = RAVEN,
            .top = BERRY,
            .trim = GOLD,
            .bottom = TANGERINE,
            .shoes = GOLD,
            .sleeves = Sleeves::Short,
            .legwear = Legwear::Gown,
            .onHead = (CroppedHair(Fringe::Parted) + braid).Tinted(RAVEN) + Earrings().Tinted(GOLD) +
                      Flower(0.06f, WHITE).Turned({-15, -40, 0}).Moved({-0.19f, 0.11f, 0.17f})};
}

Look Sunny() {
    // Hat takes its two colours as arguments, so it is not tinted like the hair.
    return {.skin = FAIR,
            .eyes = SKY,
            .brows = Darker(BLONDE, 0.25f),
            .top = CORAL,
            .trim = WHITE,
            .bottom = CORAL,
            .shoes = WHITE,
            .onHead = LooseHair(Fringe::Swept, 0.36f).Tinted(BLONDE) + Hat(WOOD, CORAL, 0.35f, 0.16f) +
                      Flower(0.06f, WHITE).Moved({0.1f, 0.27f, 0.15f}),
            .onBody = SkirtDots().Tinted(WHITE) + OnChest(Bow(0.14f), {0, 0.735f}).Tinted(WHITE)};
}

Look Otto() {
    // The Bow that Sunny wears at a height of 0.735 serves as a bow tie here, at 1.04.
    return {.skin = PEACH,
            .eyes = LEAF,
            .brows = SILVER,
            .lashes = false,
            .top = CREAM,
            .trim = CHESTNUT,
            .bottom = LEAF,
            .shoes = CHESTNUT,
            .sleeves = Sleeves::Long,
            .legwear = Legwear::Trousers,
            .onHead = (CroppedHair(Fringe::High) + Moustache()).Tinted(SILVER) + Glasses().Tinted(CHESTNUT) +
                      Hat(LEAF, CHESTNUT, 0.28f, 0.16f),
            .onBody = (Braces() + OnChest(Bow(0.11f), {0, 1.04f})).Tinted(CRIMSON)};
}

Look Queen() {
    return {.skin = BROWN,
            .eyes = CHESTNUT,
            .brows = RAVEN,
            .top = GRAPE,
            .trim = GOLD,
            .bottom = GRAPE,
            .shoes = GOLD,
            .legwear = Legwear::Gown,
            .onHead = LooseHair(Fringe::Parted, 0.34f).Tinted(RAVEN),
            .onBody = Cape(CRIMSON) + Sash(CREAM),
            .regalia = Crown(7, 0.15f, CRIMSON)};
}

Look Princess() {
    const Shape ringlet = Braid({{0.23f, -0.05f, 0.01f}, {0.25f, -0.17f, 0.02f}, {0.24f, -0.27f, 0.04f}});
    return {.skin = FAIR,
            .eyes = DENIM,
            .brows = Darker(BLONDE, 0.25f),
            .top = BERRY,
            .trim = GOLD,
            .bottom = PINK,
            .shoes = GOLD,
            .legwear = Legwear::Gown,
            .onHead = (LooseHair(Fringe::Swept, 0.26f) + ringlet.Doubled(0)).Tinted(BLONDE),
            .onBody = Cape(SKY) + Sash(WHITE),
            .regalia = Crown(9, 0.11f, SKY)};
}

Look Duke() {
    return {.skin = PEACH,
            .eyes = TEAL,
            .brows = CHESTNUT,
            .lashes = false,
            .top = DENIM,
            .trim = GOLD,
            .bottom = WHITE,
            .shoes = RAVEN,
            .sleeves = Sleeves::Long,
            .legwear = Legwear::Trousers,
            .onHead = (CroppedHair(Fringe::Swept) + Moustache()).Tinted(CHESTNUT),
            .onBody = Cape(CRIMSON) + Sash(CRIMSON),
            .regalia = Crown(5, 0.16f, TEAL)};
}

// N comes from `names` alone. A braced list with too many functions won't compile, but one with
// too few will, and its missing entries become null pointers that the template would call.
template <size_t N>
void AddFigures(const std::array<std::string_view, N>& names, const std::array<Look (*)(), N>& looks) {
    for (size_t i = 0; i < N; ++i) {
        // Name and function are copied into the callback because it can run after this call, when
        // the temporary `looks` array is gone.
        Assets::AddTemplate(TemplateKey(names[i]), [name = names[i], look = looks[i]] {
            // The inner lambda limits the life of `coarser` to this one call. If it lived on, the
            // look() on the return line would come out coarse as well.
            const Look shadow = [&] {
                const CoarseShapes coarser;
                return look();
            }();
            return BuildFigure(std::string(name), look(), shadow);
        });
        // The line at the counter is made in the first frames of play, of names not known until then.
        Assets::BuildAhead(TemplateKey(names[i]));
    }
}

const Registration content([] {
    // Order matters: the first function dresses the first name in CUSTOMERS, and swapping two of
    // them swaps their looks without an error.
    AddFigures(CUSTOMERS, {Poppy, Amara, Mei, Hazel, Theo, Luna, Priya, Sunny, Otto});
    AddFigures(VIPS, {Queen, Princess, Duke});
});

}  // namespace
}  // namespace bauble::people
