#pragma once

namespace leapling {

// Registers the advertising client and the methods buttons may call on it. Safe to call
// more than once.
void RegisterServicesComponents();

}  // namespace leapling
