#pragma once
// Placeholder until the settings window is built.
