// Tells the player, once, that progress cannot be saved right now (a full disk, a read-only or
// locked store) or that the saved progress could not be read; the store itself logs the cause.
#pragma once

namespace saveNotice {

// Hooks the store's trouble report; trouble met before this still gets its notice.
void install();
// The main scene calls this once it is up: a notice that came before it is shown now.
void showPending();

}  // namespace saveNotice
