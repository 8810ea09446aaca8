/*
 * Runs commands and keeps them in two histories, between which Undo and Redo move ownership.
 * Recording stores a clone, so the current command can be changed or run again without touching
 * the history.
 */
#include "framework/command/CommandManager.h"

#include <utility>

namespace Tolva::Lib::Pattern {

bool CommandManager::Execute() {
    if (!CurrentCommand) return false;
    if (!CurrentCommand->Execute()) {
        CurrentCommand.reset();
        return false;
    }
    Add();
    return true;
}

void CommandManager::Add() {
    if (!CurrentCommand) return;
    // A newly recorded step makes the undone ones unreachable.
    _redo.clear();
    _undo.push_front(CurrentCommand->Clone());
    // Drops the oldest step: with a limit of 100, the 101st pushes out the first.
    if (std::cmp_greater(_undo.size(), MaxCommand)) _undo.pop_back();
    UpdateHistory();
}

ICommand* CommandManager::Undo() {
    if (_undo.empty()) return nullptr;
    ICommand* command = _undo.front().get();
    command->Undo();
    _redo.push_back(std::move(_undo.front()));
    _undo.pop_front();
    UpdateHistory();
    return command;
}

ICommand* CommandManager::Redo() {
    if (_redo.empty()) return nullptr;
    ICommand* command = _redo.back().get();
    _undo.push_front(std::move(_redo.back()));
    _redo.pop_back();
    command->Redo();
    UpdateHistory();
    return command;
}

void CommandManager::Reset() {
    _undo.clear();
    _redo.clear();
    UpdateHistory();
}

void CommandManager::UpdateHistory() {
    UpdateHistoryEvent.Emit();
}

} // namespace Tolva::Lib::Pattern
