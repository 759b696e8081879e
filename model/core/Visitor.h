#pragma once

class mvObject;

// The base of every walk over an object graph. A handle's accept() visits its object
// and then, through the object's own accept(), its children in the object's order.
class Visitor {
public:
    explicit Visitor(int mode = 0) : mode(mode) {}
    virtual ~Visitor() = default;

    // Called once for every object the walk reaches.
    virtual void visit(mvObject &object) = 0;

    int mode = 0;              // the concrete visitor's own; the walk never reads it
    bool stop = false;         // ends the walk; parents return as soon as they see it
    bool skipChildren = false; // keeps the walk out of the children of the object just visited
};

// The interface of whatever accepts a visitor.
class mvAcceptor {
public:
    virtual ~mvAcceptor() = default;
    virtual void accept(Visitor &visitor) = 0;
};
