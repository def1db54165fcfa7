#pragma once

/// Windows that give the document in the thread's buffer another number.
namespace qarvo {

/// An order.
void changeTrNoPs();
/// A movement.
void changeTransactionNo();

} // namespace qarvo
