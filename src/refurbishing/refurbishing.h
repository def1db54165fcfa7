#pragma once

/// Tool refurbishing: documents that give worn tool units part of their life back. They know no approval, posting or
/// void; a line counts from the moment it is saved.
namespace qarvo {

void tToolsRefurbishing();
void fToolsRefurbishing();
/// A line of the document in the thread's buffer.
void fToolsRefurbishingDtl();
/// Picks a unit of the tool that the module's globals name.
void selectToolDtl();
/// Gives the document in the thread's buffer another number.
void changeToolRefurbTrNo();

} // namespace qarvo
