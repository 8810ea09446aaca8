#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace Tolva::Lib::Pattern {

/// A step that can be undone and redone.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Redo() = 0;
    virtual void Undo() = 0;
    /// True when the command took effect and is to be recorded.
    virtual bool Execute() = 0;
    virtual std::string Name() const = 0;
    /// An independent copy for the history to keep.
    virtual std::unique_ptr<ICommand> Clone() const = 0;
};

/// A bounded undo and redo history.
class CommandManager {
public:
    /// Raised whenever the history changes.
    Signal<> UpdateHistoryEvent;
    /// The most steps that can be undone.
    int MaxCommand = 100;
    /// What the next `Execute` runs.
    std::unique_ptr<ICommand> CurrentCommand;

    /// Runs the current command and records it. A command that fails is dropped.
    bool Execute();
    /// Records a copy of the current command without running it.
    void Add();
    /// Undoes the newest step and gives it; null when there is none. The history keeps owning it.
    ICommand* Undo();
    /// Redoes the step undone last and gives it; null when there is none.
    ICommand* Redo();
    /// Forgets every step; the current command stays.
    void Reset();
    void UpdateHistory();

    /// Newest first.
    const std::deque<std::unique_ptr<ICommand>>& UndoCommands() const { return _undo; }
    /// The step undone last is at the back.
    const std::vector<std::unique_ptr<ICommand>>& RedoCommands() const { return _redo; }

private:
    std::deque<std::unique_ptr<ICommand>> _undo;
    std::vector<std::unique_ptr<ICommand>> _redo;
};

} // namespace Tolva::Lib::Pattern

namespace Tolva {
using Lib::Pattern::CommandManager;
using Lib::Pattern::ICommand;
} // namespace Tolva
