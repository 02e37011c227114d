// The code of one grid cell or piece square in level data and on the live grid.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Data {

// Blank is an empty cell (in a piece: a gap in its box), Void is no cell at all,
// Obstacle is a fixed obstacle square; the letter values are their ASCII codes so a
// letter square converts to its character by a plain cast.
enum class GridElement : std::int32_t {
    Blank = 0,
    Void = 1,
    Obstacle = 2,
    A = 65,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z = 90,
};

// The cell rules, one word each, used by the grid, the validator, the data and the tools:
// a letter is A to Z; a square is what a piece or a fixed cell puts on the board (a letter
// or an obstacle) and what the placement test and the solution look at; a blank is a free
// cell; a void is no cell at all.
constexpr bool IsLetterElement(GridElement element) {
    const auto value = static_cast<std::int32_t>(element);
    return value >= 'A' && value <= 'Z';
}

constexpr bool IsSquareElement(GridElement element) {
    return element == GridElement::Obstacle || IsLetterElement(element);
}

constexpr bool IsBlankElement(GridElement element) {
    return element == GridElement::Blank;
}

constexpr bool IsVoidElement(GridElement element) {
    return element == GridElement::Void;
}

// True for every code a level file may hold.
constexpr bool IsValidGridElement(std::int32_t value) {
    return (value >= 0 && value <= 2) || (value >= 'A' && value <= 'Z');
}

// The letter code of an upper-case character; the caller makes sure it is A to Z.
constexpr GridElement GridElementFromChar(char c) {
    return static_cast<GridElement>(static_cast<std::int32_t>(c));
}

}  // namespace korvel::Plovets::Data

// The names level files use for cells and squares: "Blank", "Void", "Obstacle", "A" to "Z";
// the level reader and the level writer both go by this table.
template <>
struct engine::EnumNames<korvel::Plovets::Data::GridElement> {
    using E = korvel::Plovets::Data::GridElement;
    static constexpr std::array<std::pair<E, std::string_view>, 29> values{
        {{E::Blank, "Blank"}, {E::Void, "Void"}, {E::Obstacle, "Obstacle"},
         {E::A, "A"},         {E::B, "B"},       {E::C, "C"},
         {E::D, "D"},         {E::E, "E"},       {E::F, "F"},
         {E::G, "G"},         {E::H, "H"},       {E::I, "I"},
         {E::J, "J"},         {E::K, "K"},       {E::L, "L"},
         {E::M, "M"},         {E::N, "N"},       {E::O, "O"},
         {E::P, "P"},         {E::Q, "Q"},       {E::R, "R"},
         {E::S, "S"},         {E::T, "T"},       {E::U, "U"},
         {E::V, "V"},         {E::W, "W"},       {E::X, "X"},
         {E::Y, "Y"},         {E::Z, "Z"}}};
};
