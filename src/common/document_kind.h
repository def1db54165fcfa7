#pragma once

#include <string_view>

namespace qarvo {

enum class Direction { toProduction, toWarehouse };
enum class Goods { materials, tools };

/// What tells the four kinds of order, and the four kinds of movement, apart.
struct KindCodes {
    Direction direction;
    Goods goods;

    // On an order's header.
    [[nodiscard]] constexpr const char* ps() const { return direction == Direction::toProduction ? "P" : "S"; }
    [[nodiscard]] constexpr int invDiscChanged() const { return goods == Goods::tools ? 1 : 0; }

    // On a movement's header.
    [[nodiscard]] constexpr int mf() const { return goods == Goods::tools ? 2 : 1; }
    [[nodiscard]] constexpr int mfRet() const { return direction == Direction::toWarehouse ? 1 : 0; }
    /// On the transaction types of a movement.
    [[nodiscard]] constexpr int useMF() const { return 2 * mf() + mfRet(); }
};

namespace transCode {
inline constexpr int receipt = 5; ///< a stock receipt of another module
inline constexpr int issue = 6;   ///< a stock issue of another module
inline constexpr int movement = 20;
inline constexpr int movementLine = 21;
inline constexpr int order = 50;
inline constexpr int orderList = 51; ///< only ever the family of the window in use
} // namespace transCode

/// How shared routines are told which tables a document is in.
namespace section {
inline constexpr std::string_view orders = "PS";
inline constexpr std::string_view movements = "IN";
} // namespace section

/// The OrderToSiteID of all our orders, and the SourceModule of our movements' lines.
inline constexpr std::string_view manufacturing = "MF";

} // namespace qarvo
