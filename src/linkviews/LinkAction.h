#pragma once

// What the window can ask of a unit: each opens its own link dialog.
enum class LinkAction
{
    Send,       // "Send Data"
    ReadBack,   // "Get Data"
    Settings,   // "Get Settings"
    Compare,    // Options, "Compare unit with project..."
    Restore,    // Options, "Restore unit from backup…"
    History,    // Options, "Unit history…"
    PowerCheck, // Options, "Check the unit after switching it off and on"
};
