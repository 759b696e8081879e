#include "model/commands/Commands.h"

#include <algorithm>

CommandsImpl::CommandsImpl(const QList<mvCommand> &members) : commands(members)
{
    for (const mvCommand &member : commands)
        objects.append(member.command()->objects);
}

void CommandsImpl::checkInitHistoryState(uint historyIx)
{
    for (const mvCommand &member : commands)
        member.command()->checkInitHistoryState(historyIx);
}

void CommandsImpl::execute()
{
    for (const mvCommand &member : commands)
        member.command()->execute();
}

void CommandsImpl::undo()
{
    for (auto member = commands.crbegin(); member != commands.crend(); ++member)
        member->command()->undo();
}

bool CommandsImpl::needsGlyphsUpdate() const
{
    return std::any_of(commands.cbegin(), commands.cend(),
                       [](const mvCommand &member) { return member.command()->needsGlyphsUpdate(); });
}
