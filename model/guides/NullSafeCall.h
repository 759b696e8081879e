#pragma once

// How the handles of guides forward to their objects: a null or released object answers
// the given value, or is left alone.
namespace guidesdetail {

template <class Object, class Result, class Operation>
Result callOn(Object *object, Result absent, Operation &&operation)
{
    return object ? operation(*object) : absent;
}

template <class Object, class Operation> void callOn(Object *object, Operation &&operation)
{
    if (object)
        operation(*object);
}

} // namespace guidesdetail
