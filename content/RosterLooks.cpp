/*
 * Constant tables for the unicorns and their look items, read by index, with no code of their own.
 * kItemLooks is indexed by category and then by item, so moving a row changes which look an index
 * stands for. The same `length` slot changes meaning with the category: 0.45 is a length under
 * Horns, while 0 under Bands gives a plain ring. The array sizes are fixed: a row too many does
 * not compile, but a missing one does, and leaves default values such as a null skin name.
 */
#include "content/RosterLooks.h"

// Prices climb with the roster; the last unicorn is the dearest.
const std::array<RosterUnicorn, kRosterSize> kRoster = {{
    {"skin_white", {0.97f, 0.96f, 1.0f, 1}, 0},
    {"skin_pink", {1.0f, 0.7f, 0.85f, 1}, 50},
    {"skin_sky", {0.6f, 0.8f, 1.0f, 1}, 100},
    {"skin_mint", {0.6f, 0.95f, 0.75f, 1}, 150},
    {"skin_lilac", {0.8f, 0.65f, 1.0f, 1}, 200},
    {"skin_gold", {1.0f, 0.85f, 0.4f, 1}, 300},
    {"skin_night", {0.25f, 0.25f, 0.45f, 1}, 400},
    {"skin_rainbow", {1.0f, 0.5f, 0.4f, 1}, 500},
    {"skin_ocean", {0.3f, 0.72f, 0.78f, 1}, 600},
}};

// Item 0 of each category matches the parts the gameplay unicorn is built
// with.
const std::array<std::array<ItemLook, kItemsPerCategory>, kCategories> kItemLooks = {{
    {},
    // Wings.
    {{
        {{0.85f, 0.9f, 1.0f, 1}, 0.8f, 15},
        {{1.0f, 0.6f, 0.8f, 1}, 0.95f, 23},
        {{1.0f, 0.8f, 0.3f, 1}, 1.1f, 31},
        {{0.5f, 0.9f, 0.6f, 1}, 1.25f, 39},
        {{0.75f, 0.6f, 1.0f, 1}, 1.05f, 48},
        {{0.35f, 0.35f, 0.7f, 1}, 1.4f, 8},
    }},
    // Hair.
    {{
        {{0.95f, 0.45f, 0.75f, 1}, 0.3f},
        {{0.3f, 0.5f, 0.95f, 1}, 0.35f},
        {{0.95f, 0.9f, 0.3f, 1}, 0.4f, 0, true},
        {{0.35f, 0.8f, 0.4f, 1}, 0.45f},
        {{0.2f, 0.75f, 0.75f, 1}, 0.5f},
        {{1.0f, 0.5f, 0.15f, 1}, 0.55f},
    }},
    // Horns.
    {{
        {{1.0f, 0.82f, 0.3f, 1}, 0.45f},
        {{0.85f, 0.88f, 0.95f, 1}, 0.57f},
        {{1.0f, 0.55f, 0.8f, 1}, 0.69f},
        {{0.5f, 0.85f, 1.0f, 1}, 0.81f},
        {{0.75f, 0.55f, 1.0f, 1}, 0.6f},
        {{0.9f, 0.2f, 0.35f, 1}, 0.9f},
    }},
    // Bands.
    {{
        {{0.9f, 0.25f, 0.3f, 1}, 0},
        {{0.25f, 0.45f, 0.9f, 1}, 0.12f},
        {{1.0f, 0.8f, 0.25f, 1}, 0.12f},
        {{0.3f, 0.75f, 0.4f, 1}, 0.12f},
        {{0.6f, 0.3f, 0.85f, 1}, 0.15f},
        {{0.97f, 0.95f, 0.88f, 1}, 0.18f},
    }},
    // Tails.
    {{
        {{0.95f, 0.45f, 0.75f, 1}, 0.38f},
        {{0.3f, 0.5f, 0.95f, 1}, 0.46f},
        {{0.7f, 0.4f, 0.95f, 1}, 0.54f},
        {{0.95f, 0.6f, 0.3f, 1}, 0.62f},
        {{0.2f, 0.75f, 0.75f, 1}, 0.7f},
        {{1.0f, 0.82f, 0.3f, 1}, 0.78f},
    }},
}};

// Hair item 2 is the entry of kItemLooks that sets `rainbow`; its own yellow stays in the table
// beside these four.
const std::array<eng::Color, 4> kRainbowLocks = {{
    {0.95f, 0.3f, 0.3f, 1},
    {1, 0.8f, 0.3f, 1},
    {0.4f, 0.85f, 0.45f, 1},
    {0.4f, 0.5f, 0.95f, 1},
}};
