// The 9 x 9 board. The puzzle file members live with the rest of the storage code.
#include "board/Board.h"

#include "board/Cells.h"

namespace {

// Where cell (x, y) of the board lies in its block.
int CellOf(int x, int y) {
    return CellIndex(x % CBlock::GetSize(), y % CBlock::GetSize());
}

}  // namespace

CBoard::CBoard() : m_nCursorX(0), m_nCursorY(0) {
    Reset();
}

void CBoard::Reset() {
    m_nCursorX = 0;
    m_nCursorY = 0;
    for (CBlock& block : m_blocks) block.Clear();
}

// The cursor is where the user left it and stays there when a stage is copied in.
// cppcheck-suppress operatorEqVarError
CBoard& CBoard::operator=(const CBoard& src) {
    if (&src != this) {
        for (int i = 0; i < 9; ++i) m_blocks[i] = src.m_blocks[i];
    }
    return *this;
}

CBlock* CBoard::GetBlock(int bx, int by) {
    if (bx < 0 || bx > 2 || by < 0 || by > 2) return nullptr;
    return &m_blocks[CellIndex(bx, by)];
}

const CBlock* CBoard::GetBlock(int bx, int by) const {
    return const_cast<CBoard*>(this)->GetBlock(bx, by);
}

void CBoard::MoveLeft() {
    m_nCursorX = m_nCursorX <= 0 ? GetSize() - 1 : (m_nCursorX - 1) % GetSize();
}

void CBoard::MoveRight() {
    m_nCursorX = (m_nCursorX + 1) % GetSize();
}

void CBoard::MoveUp() {
    m_nCursorY = m_nCursorY <= 0 ? GetSize() - 1 : (m_nCursorY - 1) % GetSize();
}

void CBoard::MoveDown() {
    m_nCursorY = (m_nCursorY + 1) % GetSize();
}

void CBoard::SetDigit(int x, int y, int nDigit) {
    if (!OnBoard(x, y) || nDigit < 0 || nDigit > 9) return;
    GetBlock(x / 3, y / 3)->m_nDigit[CellOf(x, y)] = nDigit;
}

void CBoard::SetGiven(int x, int y, int nGiven) {
    if (!OnBoard(x, y)) return;
    GetBlock(x / 3, y / 3)->m_nGiven[CellOf(x, y)] = nGiven;
}

int CBoard::GetDigit(int x, int y) const {
    return OnBoard(x, y) ? GetBlock(x / 3, y / 3)->m_nDigit[CellOf(x, y)] : 0;
}

bool CBoard::IsGiven(int x, int y) const {
    return OnBoard(x, y) && GetBlock(x / 3, y / 3)->m_nGiven[CellOf(x, y)] != 0;
}

bool CBoard::IsConflict(int x, int y) const {
    return OnBoard(x, y) && GetBlock(x / 3, y / 3)->m_nConflict[CellOf(x, y)] != 0;
}

void CBoard::MarkAllGiven() {
    for (CBlock& block : m_blocks) block.MarkAllGiven();
}

void CBoard::ClearConflicts() {
    for (CBlock& block : m_blocks) block.ClearConflicts();
}
