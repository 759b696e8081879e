#pragma once

#include <memory>

namespace tracer {

template <class T> class ListItem;
template <class T> class List;

// The links of an intrusive circular list. The list itself is the head item, so an empty
// list links to itself; destroying an item only takes it out of its list.
template <class T>
class LinkedItem {
public:
    LinkedItem(const LinkedItem &) = delete;
    LinkedItem &operator=(const LinkedItem &) = delete;
    virtual ~LinkedItem() { unlink(); }

    bool isHead() const { return head_; }

protected:
    explicit LinkedItem(bool head) : head_(head) {}

    void unlink()
    {
        if (next_) {
            next_->prev_ = prev_;
            prev_->next_ = next_;
        }
        next_ = prev_ = nullptr;
    }

    void linkBefore(LinkedItem *position)
    {
        next_ = position;
        prev_ = position->prev_;
        prev_->next_ = this;
        position->prev_ = this;
    }

    // The item behind a link, or null for the head.
    static T *itemAt(LinkedItem *link) { return link && !link->head_ ? static_cast<T *>(link) : nullptr; }

    bool head_;
    LinkedItem *next_ = nullptr;
    LinkedItem *prev_ = nullptr;

    friend class ListItem<T>;
    friend class List<T>;
};

// An element of a List<T>; T derives from ListItem<T>.
template <class T>
class ListItem : public LinkedItem<T> {
public:
    ListItem() : LinkedItem<T>(false) {}

    // Neighbours in list order; null past either end.
    T *next() const { return LinkedItem<T>::itemAt(this->next_); }
    T *previous() const { return LinkedItem<T>::itemAt(this->prev_); }
    // Neighbours around the circle, stepping over the head.
    T *nextWrap() const { return LinkedItem<T>::itemAt(skipHead(this->next_, true)); }
    T *previousWrap() const { return LinkedItem<T>::itemAt(skipHead(this->prev_, false)); }

private:
    static LinkedItem<T> *skipHead(LinkedItem<T> *link, bool forward)
    {
        if (link && link->head_)
            return forward ? link->next_ : link->prev_;
        return link;
    }
};

// The head of a circular list that owns its items.
template <class T>
class List : public LinkedItem<T> {
public:
    List() : LinkedItem<T>(true) { this->next_ = this->prev_ = this; }
    ~List() override { clear(); }

    bool empty() const { return this->next_ == this; }
    T *first() const { return LinkedItem<T>::itemAt(this->next_); }
    T *last() const { return LinkedItem<T>::itemAt(this->prev_); }

    int size() const
    {
        int n = 0;
        for (const LinkedItem<T> *p = this->next_; p != this; p = p->next_)
            ++n;
        return n;
    }

    T *append(std::unique_ptr<T> item) { return insertAt(this, std::move(item)); }
    T *insertBefore(T *position, std::unique_ptr<T> item) { return insertAt(position, std::move(item)); }
    T *insertAfter(T *position, std::unique_ptr<T> item)
    {
        return insertAt(static_cast<LinkedItem<T> *>(position)->next_, std::move(item));
    }

    // Destroys one item of this list.
    void remove(T *item) { delete item; }

    void moveToEnd(T *item)
    {
        LinkedItem<T> *link = item;
        link->unlink();
        link->linkBefore(this);
    }

    // The first item becomes the last.
    void rotate()
    {
        if (T *f = first())
            moveToEnd(f);
    }

    void clear()
    {
        while (T *f = first())
            delete f;
    }

private:
    T *insertAt(LinkedItem<T> *position, std::unique_ptr<T> item)
    {
        T *raw = item.release();
        static_cast<LinkedItem<T> *>(raw)->linkBefore(position);
        return raw;
    }
};

} // namespace tracer
