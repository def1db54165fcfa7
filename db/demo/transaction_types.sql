insert into DBA.QZApprovalSet values
    ('SINGLE', 'Stores clerk alone'),
    ('SEQUENCE', 'Foreman, then planner'),
    ('GROUPS', 'Stores first, then management'),
    ('PARTIAL', 'Any two of three'),
    ('AMOUNT', 'By the value of the document');

insert into DBA.QZApprovalSetDtl
    (ApprovalSetID, FromAmount, ApprovalSequential, ApprovalGroup, ApprovalPartial, ApprovalMinimal)
values ('SINGLE', 0, 0, 0, 0, 0),
       ('SEQUENCE', 0, 1, 0, 0, 0),
       ('GROUPS', 0, 1, 1, 0, 0),
       ('PARTIAL', 0, 0, 0, 1, 2),
       ('AMOUNT', 0, 0, 0, 0, 0),
       ('AMOUNT', 1000, 1, 0, 0, 0);

insert into DBA.QZApprovalSetUsers (RulePK, ApproverID, Position_, GroupNo)
select PK, ApproverID, Position_, GroupNo
from (values ('SINGLE', 0, 'clerk', 1, 1),
             ('SEQUENCE', 0, 'approver1', 1, 1), ('SEQUENCE', 0, 'approver2', 2, 1),
             ('GROUPS', 0, 'clerk', 1, 1), ('GROUPS', 0, 'approver1', 2, 1),
             ('GROUPS', 0, 'approver2', 3, 2), ('GROUPS', 0, 'supervisor', 4, 2),
             ('PARTIAL', 0, 'clerk', 1, 1), ('PARTIAL', 0, 'approver1', 2, 1), ('PARTIAL', 0, 'approver2', 3, 1),
             ('AMOUNT', 0, 'clerk', 1, 1),
             ('AMOUNT', 1000, 'clerk', 1, 1), ('AMOUNT', 1000, 'supervisor', 2, 1))
    as approver (ApprovalSetID, FromAmount, ApproverID, Position_, GroupNo)
join DBA.QZApprovalSetDtl using (ApprovalSetID, FromAmount);

insert into DBA.QZTrType (TrType, Description, Numbering, XRType, ApprovalSetID, TransCode, UseMF, SiteID, EntityID)
select *, 50, 1, 'PLANT1', 'MFG'
from (values ('PTO', 'Transfer order', 0, 'COM', 'SINGLE'),
             ('PRO', 'Return order', 0, 'COM', 'SINGLE'),
             ('TTO', 'Tool transfer order', 0, 'COM', 'SINGLE'),
             ('TRO', 'Tool return order', 0, 'COM', 'SINGLE'),
             ('PTOH', 'Order numbered by hand', 1, 'COM', 'SINGLE'),
             ('PTOS', 'Order approved in sequence', 0, 'COM', 'SEQUENCE'),
             ('PTOG', 'Order approved by groups', 0, 'COM', 'GROUPS'),
             ('PTOP', 'Order approved by two of three', 0, 'COM', 'PARTIAL'),
             ('PTOA', 'Order approved by value', 0, 'COM', 'AMOUNT'),
             ('PTON', 'Order without approvers', 0, 'COM', ''),
             ('PTOT', 'Order at the tax rate', 0, 'TAX', 'SINGLE'),
             ('PTOB', 'Order at the bank rate', 0, 'BANK', 'SINGLE'),
             ('PTOX', 'Order at the export rate', 0, 'EXP', 'SINGLE'),
             ('PTOZ', 'Order for supervisors', 0, 'COM', 'SINGLE')) order_type;

insert into DBA.QZTrType (TrType, Description, TransCode, UseMF, UseTransferOrder, UseProject, Numbering,
                          ApprovalSetID, XRType, SiteID, EntityID)
select *, 'COM', 'PLANT1', 'MFG'
from (values ('MT', 'Transfer against an order', 20, 2, 1, 0, 0, 'SINGLE'),
             ('MTP', 'Transfer to a production order', 20, 2, 0, 1, 0, 'SINGLE'),
             ('MTH', 'Transfer numbered by hand', 20, 2, 0, 0, 1, 'SINGLE'),
             ('MTS', 'Transfer approved in sequence', 20, 2, 0, 0, 0, 'SEQUENCE'),
             ('MTG', 'Transfer approved by groups', 20, 2, 0, 0, 0, 'GROUPS'),
             ('MR', 'Return against an order', 20, 3, 1, 0, 0, 'SINGLE'),
             ('MRP', 'Return from a production order', 20, 3, 0, 1, 0, 'SINGLE'),
             ('TT', 'Tool transfer against an order', 20, 4, 1, 0, 0, 'SINGLE'),
             ('TTP', 'Tool transfer to a production order', 20, 4, 0, 1, 0, 'SINGLE'),
             ('TR', 'Tool return against an order', 20, 5, 1, 0, 0, 'SINGLE'),
             ('TRP', 'Tool return from a production order', 20, 5, 0, 1, 0, 'SINGLE'),
             ('ISS', 'Issue to production', 6, 0, 0, 0, 0, '')) movement_type;

insert into DBA.MF_TrType (TrType, TrName, Transcode, Numbering, SiteID, EntityID) values
    ('MO', 'Production order', 1, 0, 'PLANT1', 'MFG'),
    ('RW', 'Rework order', 2, 0, 'PLANT1', 'MFG'),
    ('RF', 'Refurbishing', 6, 0, 'PLANT1', 'MFG'),
    ('RFH', 'Refurbishing numbered by hand', 6, 1, 'PLANT1', 'MFG');

call DBA.AllowType('clerk', '*');
call DBA.AllowType('approver1', '*');
call DBA.AllowType('approver2', '*');
call DBA.AllowType('supervisor', '*');
call DBA.AllowType('viewer', '*');
delete from DBA.QZTrTypeUsers where TrType = 'PTOZ' and LoginID <> 'supervisor';
